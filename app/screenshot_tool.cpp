// Renders the front panel and writes it as a PNG:
//   mirelkan-screenshot docs/screenshot.png
//   mirelkan-screenshot --fullscreen --screen 800x480 docs/screenshot-fullscreen-800x480.png
//   DISPLAY=:42 mirelkan-screenshot --x11 --fullscreen --tap 1 shot.png
//   QT_SCALE_FACTOR=1.5 mirelkan-screenshot --night docs/screenshot-night-1.5x.png
//   mirelkan-screenshot --name "Radio Paradise" docs/screenshot-named-station.png
// The panel is shown as the program shows it, on a screen of the given size (1280x720 unless
// told), windowed or filling the screen; the picture is the window's client area. With --x11 it
// is shown on the X display in DISPLAY instead (an Xvfb without a window manager, say) and the
// picture is that whole screen as X shows it. --tap KEY taps a preset key first, full screen only
// (windowed, an empty preset's dialog would wait for a click); --hold KEY holds one until it has
// stored the station; --box info|error shows the "i" box or an error box over the panel (full
// screen, the sheet over the car face), pictured while it is open; --night shows the night face;
// --name NAME names preset 3's station; --preset KEY NAME (again for each key) stores another
// station, 0,1 MHz a key above 105.0, under KEY. The window runs on a station memory in a temporary
// directory, tuned as on a first run with that station kept under preset 3 (so the display window
// shows "P3" and the key's ring is lit), and on an adapter that is counted and takes every word but
// is no device, so the board shows as attached and nothing is sent to a tuner that happens to be
// attached.

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "front/night_face.h"
#include "front/plate_controls.h"
#include "link/pin_port.h"
#include "memory/file_station_memory.h"
#include "panel/error_dialog.h"
#include "panel/error_notice.h"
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
    std::fprintf(stderr,
                 "usage: %s [--fullscreen] [--night] [--screen WIDTHxHEIGHT | --x11] "
                 "[--tap KEY | --hold KEY] [--box info|error] [--name NAME] "
                 "[--preset KEY NAME]... OUTPUT.png\n",
                 program);
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    bool fullscreen = false;
    bool x11 = false;
    bool night = false;
    std::string screen = "1280x720";
    int tap = 0;
    int hold = 0;
    const char* name = "";
    std::string box;
    std::vector<std::pair<int, std::string>> presets;
    const char* output = nullptr;
    const auto key = [](const char* text) {
        return std::strlen(text) == 1 && text[0] >= '1' && text[0] <= '8' ? text[0] - '0' : 0;
    };
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--fullscreen") == 0) {
            fullscreen = true;
        } else if (std::strcmp(argv[i], "--night") == 0) {
            night = true;
        } else if (std::strcmp(argv[i], "--x11") == 0) {
            x11 = true;
        } else if (std::strcmp(argv[i], "--tap") == 0 && i + 1 < argc && key(argv[i + 1])) {
            tap = key(argv[++i]);
        } else if (std::strcmp(argv[i], "--hold") == 0 && i + 1 < argc && key(argv[i + 1])) {
            hold = key(argv[++i]);
        } else if (std::strcmp(argv[i], "--preset") == 0 && i + 2 < argc && key(argv[i + 1]) &&
                   key(argv[i + 1]) != 3) {
            presets.emplace_back(key(argv[i + 1]), argv[i + 2]);
            i += 2;
        } else if (std::strcmp(argv[i], "--box") == 0 && i + 1 < argc &&
                   (std::strcmp(argv[i + 1], "info") == 0 ||
                    std::strcmp(argv[i + 1], "error") == 0)) {
            box = argv[++i];
        } else if (std::strcmp(argv[i], "--name") == 0 && i + 1 < argc) {
            name = argv[++i];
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
    if (output == nullptr || !size.hasMatch() || (tap != 0 && (hold != 0 || !fullscreen)))
        return Usage(argv[0]);

    // The offscreen platform takes its screen from a configuration file.
    QTemporaryDir scratch;
    if (x11) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else {
        const QString configuration = scratch.filePath("screen.json");
        QFile file(configuration);
        if (!file.open(QIODevice::WriteOnly)) return Usage(argv[0]);
        file.write(QStringLiteral(R"({"screens": [{"name": "shot", "width": %1, "height": %2}]})")
                       .arg(size.captured(1), size.captured(2))
                       .toUtf8());
        file.close();
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + configuration).toLocal8Bit());
    }

    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    mirelkan::LoadPanelFonts();
    QTemporaryDir store;
    ShownAdapter adapter;
    const mirelkan::FileStationMemory memory(store.path().toStdString());
    memory.SaveSlot(mirelkan::SlotOfPresetKey(3), std::to_string(mirelkan::InitialFrequency));
    memory.SaveName(mirelkan::SlotOfPresetKey(3), name);
    for (const auto& [preset, presetName] : presets) {
        memory.SaveSlot(mirelkan::SlotOfPresetKey(preset),
                        std::to_string(mirelkan::InitialFrequency + preset * 100'000));
        memory.SaveName(mirelkan::SlotOfPresetKey(preset), presetName);
    }
    mirelkan::PanelErrors errors;
    mirelkan::Radio radio(adapter, memory);
    mirelkan::TForm1 form(radio, errors,
                          {mirelkan::FirstFtdiAdapter, memory.KeyDirectory().string()});
    errors.Watch(form);
    mirelkan::NightFace face(memory, mirelkan::LocalMinuteOfDay);
    face.SetOn(night);
    form.FollowNight(face);
    mirelkan::PlacePanel(form,
                         fullscreen ? mirelkan::Showing::FullScreen : mirelkan::Showing::Windowed);
    form.FormCreate();
    mirelkan::ShowPanel(form);
    if (!QTest::qWaitForWindowExposed(&form)) return EXIT_FAILURE;
    const auto notice = [&] { return form.findChild<QLabel*>("Label8")->isVisible(); };
    if (tap != 0) {
        auto* key = form.findChild<QAbstractButton*>(mirelkan::front::PresetKeyControl(tap).name);
        QTest::mouseClick(key, Qt::LeftButton);
        if (!notice()) return EXIT_FAILURE;
    }
    if (hold != 0) {
        // Away from preset 3's station first, so that the key held lights up with the store.
        form.findChild<QAbstractButton*>("BitBtn4")->click();
        auto* key = form.findChild<QAbstractButton*>(mirelkan::front::PresetKeyControl(hold).name);
        QTest::mousePress(key, Qt::LeftButton);
        if (!QTest::qWaitFor(notice, 5000)) return EXIT_FAILURE;
    }
    // Let the window settle on the X screen before its picture is taken.
    if (x11) QTest::qWait(200);
    QPixmap picture;
    if (!box.empty()) {
        // The picture is taken while the box is open, and then the box is closed.
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* open = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (open == nullptr || !open->isVisible() || !picture.isNull()) return;
            if (x11) QTest::qWait(200);
            picture = x11 ? form.screen()->grabWindow(0) : open->grab();
            open->button(QMessageBox::Ok)->click();
        });
        poll.start();
        mirelkan::ErrorDialog boxOfTheStart;
        boxOfTheStart.OverTheCarFace(fullscreen);
        if (box == "info")
            form.findChild<QAbstractButton*>("BitBtn13")->click();
        else
            boxOfTheStart.ShowError("Failed to set data for '10'.");
    } else {
        picture = x11 ? form.screen()->grabWindow(0) : form.grab();
    }
    if (!picture.save(QString::fromLocal8Bit(output), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", output);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
