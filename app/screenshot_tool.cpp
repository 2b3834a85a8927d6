// Renders the front panel without a screen and writes it as a PNG:
//   mirelkan-screenshot docs/screenshot.png
//   mirelkan-screenshot --fullscreen --screen 800x480 docs/screenshot-fullscreen-800x480.png
// The panel is shown as the program shows it, on a screen of the given size (1280x720 unless
// told), windowed or filling the screen; the picture is the window's client area. The window runs
// on a station memory in a temporary directory, tuned as on a first run with that station kept
// under preset 3 (so the display window shows "P3" and the key's ring is lit), and on an adapter
// that is counted and takes every word but is no device, so the board shows as attached and
// nothing is sent to a tuner that happens to be attached.

#include <QApplication>
#include <QFile>
#include <QPixmap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "link/pin_port.h"
#include "memory/file_station_memory.h"
#include "panel/error_dialog.h"
#include "panel/form1.h"
#include "panel/panel_fonts.h"
#include "panel/panel_on_screen.h"

namespace {

class ShownAdapter final : public mirelkan::PinPort {
public:
    std::uint32_t Count() override { return 1; }
    bool Open() override { return true; }
    bool SetBitMode(std::uint8_t, std::uint8_t) override { return true; }
    bool Reset() override { return true; }
    bool PurgeTransmit() override { return true; }
    bool Write(std::uint8_t) override { return true; }
    void Close() override {}
};

int Usage(const char* program) {
    std::fprintf(stderr, "usage: %s [--fullscreen] [--screen WIDTHxHEIGHT] OUTPUT.png\n", program);
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    bool fullscreen = false;
    std::string screen = "1280x720";
    const char* output = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--fullscreen") == 0) {
            fullscreen = true;
        } else if (std::strcmp(argv[i], "--screen") == 0 && i + 1 < argc) {
            screen = argv[++i];
        } else if (output == nullptr && argv[i][0] != '-') {
            output = argv[i];
        } else {
            return Usage(argv[0]);
        }
    }
    const QRegularExpressionMatch size =
        QRegularExpression("^([0-9]{2,5})x([0-9]{2,5})$").match(QString::fromStdString(screen));
    if (output == nullptr || !size.hasMatch()) return Usage(argv[0]);

    // The offscreen platform takes its screen from a configuration file.
    QTemporaryDir scratch;
    const QString configuration = scratch.filePath("screen.json");
    QFile file(configuration);
    if (!file.open(QIODevice::WriteOnly)) return Usage(argv[0]);
    file.write(QStringLiteral(R"({"screens": [{"name": "shot", "width": %1, "height": %2}]})")
                   .arg(size.captured(1), size.captured(2))
                   .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + configuration).toLocal8Bit());

    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    mirelkan::LoadPanelFonts();
    QTemporaryDir store;
    ShownAdapter adapter;
    const mirelkan::FileStationMemory memory(store.path().toStdString());
    memory.SaveSlot(mirelkan::SlotOfPresetKey(3), std::to_string(mirelkan::InitialFrequency));
    mirelkan::ErrorDialog errors;
    mirelkan::Radio radio(adapter, memory);
    mirelkan::TForm1 form(radio, errors,
                          {mirelkan::FirstFtdiAdapter, memory.KeyDirectory().string()});
    form.FormCreate();
    mirelkan::ShowPanel(form,
                        fullscreen ? mirelkan::Showing::FullScreen : mirelkan::Showing::Windowed);
    if (!QTest::qWaitForWindowExposed(&form)) return EXIT_FAILURE;
    if (!form.grab().save(QString::fromLocal8Bit(output), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", output);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
