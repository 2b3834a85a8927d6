#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QString>
#include <memory>
#include <ostream>
#include <vector>

#include "front/night_face.h"
#include "memory/file_station_memory.h"
#include "panel/error_dialog.h"
#include "panel/form1.h"
#include "tests/support/lm7001_decoder.h"
#include "tests/support/recording_pin_port.h"
#include "tests/support/temporary_directory.h"

// Shows texts as texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace mirelkan::testing {

// Keeps the texts the error dialog would have shown.
class RecordingReporter final : public ErrorReporter {
public:
    void ShowError(const QString& text) override { shown.push_back(text); }
    std::vector<QString> shown;
};

// The real window on a recording port and a real store in a temporary directory.
class PanelTest : public ::testing::Test {
protected:
    void Open() {
        form = std::make_unique<TForm1>(radio, errors, Setting(), times);
        form->FormCreate();
        form->show();
    }

    ProgramSetting Setting() const { return {FirstFtdiAdapter, memory.KeyDirectory().string()}; }

    QString Text(const char* label) const { return form->findChild<QLabel*>(label)->text(); }
    QAbstractButton& Key(const char* name) const {
        return *form->findChild<QAbstractButton*>(name);
    }
    std::vector<LatchedWord> SentWords() const { return DecodeLm7001(port.Written()); }

    TemporaryDirectory directory;
    FileStationMemory memory{directory.Path()};
    RecordingPinPort port;
    Radio radio{port, memory};
    RecordingReporter errors;
    // The clock the night face reads: noon unless a test moves it.
    int minuteOfDay = 12 * 60;
    NightFace night{radio.Memory(), [this] { return minuteOfDay; }};
    // The real times unless a test shortens them before opening the window.
    front::PanelTimes times;
    std::unique_ptr<TForm1> form;
};

}  // namespace mirelkan::testing
