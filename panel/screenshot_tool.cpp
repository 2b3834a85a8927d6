// Renders the front panel without a screen and writes it as a PNG:
//   mirelkan-screenshot docs/screenshot.png
// The window runs on an empty station memory in a temporary directory and on an adapter that is
// counted but never opened, so nothing is sent to a tuner that happens to be attached.

#include <QApplication>
#include <QPixmap>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "memory/file_station_memory.h"
#include "panel/error_dialog.h"
#include "panel/form1.h"
#include "panel/panel_fonts.h"
#include "tuner/pin_port.h"

namespace {

class ShownAdapter final : public mirelkan::PinPort {
public:
    std::uint32_t Count() override { return 1; }
    bool Open() override { return false; }
    void SetBitMode(std::uint8_t, std::uint8_t) override {}
    void Reset() override {}
    void PurgeTransmit() override {}
    void Write(std::uint8_t) override {}
    void Close() override {}
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return EXIT_FAILURE;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    mirelkan::LoadPanelFonts();
    QTemporaryDir store;
    ShownAdapter adapter;
    const mirelkan::FileStationMemory memory(store.path().toStdString());
    mirelkan::ErrorDialog errors;
    mirelkan::Radio radio(adapter, memory);
    mirelkan::TForm1 form(radio, errors);
    form.show();
    if (!form.grab().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
