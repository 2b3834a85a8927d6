// The "i" box's station files: export and import through the desktop's file dialog, with the
// panel's keys and names following at once.
#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include "radio/preset_keys.h"
#include "stations/preset_stations.h"
#include "stations/station_file.h"
#include "tests/panel/panel_fixture.h"
#include "tests/stations/station_samples.h"
#include "tests/support/file_text.h"

namespace mirelkan::testing {
namespace {

namespace fs = std::filesystem;

// Answers each modal widget as it opens with the first of the answers left that takes it, and
// notes what it answered.
class ModalAnswers {
public:
    using Answer = std::function<bool(QWidget&)>;
    explicit ModalAnswers(std::vector<Answer> answers) : answers_(std::move(answers)) {
        poll_.setInterval(10);
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || !modal->isVisible() || answered_ == answers_.size()) return;
            if (answers_[answered_](*modal)) ++answered_;
        });
        poll_.start();
    }
    std::size_t Answered() const { return answered_; }

private:
    std::vector<Answer> answers_;
    std::size_t answered_ = 0;
    QTimer poll_;
};

ModalAnswers::Answer ClickInInformationBox(const QString& caption) {
    return [caption](QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        if (box == nullptr || box->objectName() != "InformationBox") return false;
        for (QAbstractButton* button : box->buttons())
            if (button->text() == caption) button->click();
        return true;
    };
}

ModalAnswers::Answer ChooseFile(const fs::path& path) {
    return [path](QWidget& modal) {
        auto* dialog = qobject_cast<QFileDialog*>(&modal);
        if (dialog == nullptr) return false;
        // Typed, as a person would: selectFile leaves the name alone while the name's field
        // has the focus.
        auto* typed = dialog->findChild<QLineEdit*>("fileNameEdit");
        if (typed == nullptr) return false;
        typed->setText(QString::fromStdString(Utf8Name(path)));
        // Through QDialog, where accepting is public: the file dialog's own accept runs.
        static_cast<QDialog*>(dialog)->accept();
        return !dialog->isVisible();
    };
}

class StationDialogs : public PanelTest {
protected:
    void SetUp() override {
        // The undo file goes beside this test's own store.
        ::setenv("XDG_CONFIG_HOME", directory.Path().c_str(), 1);
        memory.SaveSlot(SlotOfPresetKey(1), "100300000");
        memory.SaveName(SlotOfPresetKey(1), "Eins, \"the first\"");
        memory.SaveSlot(SlotOfPresetKey(8), "118650000");
        memory.SaveName(SlotOfPresetKey(8), "北京音乐广播");
        Open();
    }
    void TearDown() override { ::unsetenv("XDG_CONFIG_HOME"); }
    QString Name() const { return form->findChild<QLabel*>("Label10")->text(); }
};

TEST_F(StationDialogs, ExportWritesThePresetsToTheFileChosen) {
    const fs::path file = directory.Path() / "presets.csv";
    ModalAnswers answers({ClickInInformationBox("Export stations..."), ChooseFile(file)});
    Key("BitBtn13").click();
    EXPECT_EQ(answers.Answered(), 2u);
    EXPECT_EQ(FileText(file),
              "key,MHz,name\r\n1,89.6,\"Eins, \"\"the first\"\"\"\r\n8,107.95,北京音乐广播\r\n");
    EXPECT_TRUE(errors.shown.empty());
}

TEST_F(StationDialogs, ImportOfALongerListSetsTheKeysChosenAndThePanelFollowsAtOnce) {
    const fs::path city = directory.Path() / "city.krp";
    std::ofstream(city, std::ios::binary) << KRadioSample;
    radio.Tune(117'500'000);  // 106.8 MHz, the list's last station, on no key yet
    ASSERT_EQ(Name(), "");
    QString told;
    ModalAnswers answers({
        ClickInInformationBox("Import stations..."),
        ChooseFile(city),
        // Station 2 out, station 11 in: keys 1 to 8 take 1, 3 to 8, and 11.
        [](QWidget& modal) {
            if (modal.objectName() != "StationPicker") return false;
            auto* stations = modal.findChild<QListWidget*>("Stations");
            stations->item(1)->setCheckState(Qt::Unchecked);
            stations->item(10)->setCheckState(Qt::Checked);
            modal.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            return true;
        },
        [&told](QWidget& modal) {
            auto* box = qobject_cast<QMessageBox*>(&modal);
            if (box == nullptr || box->objectName() != "StationsImported") return false;
            told = box->text();
            box->button(QMessageBox::Ok)->click();
            return true;
        },
    });
    Key("BitBtn13").click();
    ASSERT_EQ(answers.Answered(), 4u);
    EXPECT_TRUE(errors.shown.empty()) << errors.shown.front().toStdString();

    EXPECT_EQ(memory.LoadSlot(SlotOfPresetKey(1)), "100300000");
    EXPECT_EQ(memory.LoadSlot(SlotOfPresetKey(2)), "112000000");
    EXPECT_EQ(memory.LoadSlot(SlotOfPresetKey(8)), "117500000");
    EXPECT_EQ(memory.LoadName(SlotOfPresetKey(8)), "Zehn");
    // The panel shows the key and name that now hold its frequency, without a key pressed.
    EXPECT_EQ(radio.LitPresetKey(), 8);
    EXPECT_EQ(Name(), "Zehn");

    // What was there is kept, and importing it puts it back.
    const fs::path undo = directory.Path() / "mirelkan" / "presets-before-import.radio";
    EXPECT_TRUE(told.contains(QString::fromStdString(undo.string()))) << told.toStdString();
    EXPECT_EQ(FileText(undo),
              "[Buttons]\n1=89600000\n8=107950000\n\n[Stations]\n"
              "89600000=Eins, \"the first\"\n107950000=北京音乐广播\n");
}

TEST_F(StationDialogs, ARefusedFileChangesNothingAndTheErrorSaysWhy) {
    const fs::path junk = directory.Path() / "junk.krp";
    std::ofstream(junk, std::ios::binary) << "<KRadioStationList><FrequencyRadioStation>";
    ModalAnswers answers({ClickInInformationBox("Import stations..."), ChooseFile(junk)});
    Key("BitBtn13").click();
    ASSERT_EQ(answers.Answered(), 2u);
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_TRUE(
        errors.shown[0].startsWith("'" + QString::fromStdString(junk.string()) + "', line 1"))
        << errors.shown[0].toStdString();
    EXPECT_EQ(memory.LoadSlot(SlotOfPresetKey(1)), "100300000");
    EXPECT_EQ(memory.LoadName(SlotOfPresetKey(8)), "北京音乐广播");
}

}  // namespace
}  // namespace mirelkan::testing
