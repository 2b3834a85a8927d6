/*
 * Writes or deletes the desktop entry that starts the panel with the session. SwitchAutostart
 * chooses between the two, and both take their path from AutostartEntryPath, so that one removes
 * what the other wrote. Failures are printed on standard error and come back as an exit status.
 */
#include "app/autostart.h"

#include <QSaveFile>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

#include "app/autostart_entry.h"
#include "memory/config_home.h"

namespace mirelkan {

namespace {

int Failed(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    return EXIT_FAILURE;
}

int WriteEntry(const CommandLine& commandLine) {
    AutostartPanel panel;
    std::error_code error;
    // The program started now, by its real path, whatever the folder or link it was started from.
    panel.program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return Failed("Cannot tell this program's path: " + error.message());
    panel.fullscreen = commandLine.fullscreen;
    if (commandLine.device) panel.device = commandLine.device->text;
    std::string text;
    // The text is made before the disk is touched, so a path or device that is refused leaves an
    // earlier entry as it was.
    try {
        text = AutostartEntryText(panel);
    } catch (const AutostartEntryError& mistake) {
        std::fprintf(stderr, "%s\n", mistake.what());
        return UsageErrorStatus;
    }

    const std::filesystem::path path = AutostartEntryPath();
    std::filesystem::create_directories(path.parent_path(), error);
    // QSaveFile writes beside the target and replaces it only in commit(), so a short write keeps
    // the old entry.
    QSaveFile file(QString::fromStdString(path.string()));
    if (error || !file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size()) ||
        !file.commit())
        return Failed("Failed to write " + path.string());
    std::printf("%s\n", path.c_str());
    return EXIT_SUCCESS;
}

int RemoveEntry() {
    const std::filesystem::path path = AutostartEntryPath();
    std::error_code error;
    // A missing file sets no error, so switching off twice succeeds.
    std::filesystem::remove(path, error);
    if (error) return Failed("Failed to remove " + path.string() + ": " + error.message());
    return EXIT_SUCCESS;
}

}  // namespace

std::filesystem::path AutostartEntryPath() {
    return ConfigHome() / "autostart" / "mirelkan.desktop";
}

int SwitchAutostart(Autostart autostart, const CommandLine& commandLine) {
    return autostart == Autostart::On ? WriteEntry(commandLine) : RemoveEntry();
}

}  // namespace mirelkan
