/*
 * Carries stations between the radio's memory and a file the user chooses. Export turns the
 * memory's presets into text, in the format the file's name calls for, and writes it; import hands
 * the path to ImportStations together with a callback that opens the picker on a list. A cancelled
 * file dialog ends either one with nothing done. Exceptions are not caught here but pass to the
 * caller.
 */
#include "panel/station_dialogs.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "front/program_title.h"
#include "radio/radio.h"
#include "stations/preset_stations.h"
#include "stations/station_file.h"
#include "stations/station_import.h"
#include "stations/station_raster.h"

namespace mirelkan {

namespace {

const char* const RadioFilter = "The radio program's station file (*.radio)";
const char* const CsvFilter = "CSV, for a spreadsheet (*.csv)";
const char* const ListFilter = "Station lists (*.radio .radio *.csv *.krp *.xml);;All files (*)";

// Goes by way of UTF-8, because the local 8-bit encoding may lack characters that a file name has.
std::filesystem::path Chosen(const QString& name) {
    const QByteArray utf8 = name.toUtf8();
    return PathFromUtf8(std::string_view(utf8.constData(), std::size_t(utf8.size())));
}

}  // namespace

void ExportStationsByDialog(QWidget& parent, Radio& radio) {
    QString filter;
    QString name = QFileDialog::getSaveFileName(&parent, "Export stations",
                                                QDir::home().filePath("presets.radio"),
                                                QString(RadioFilter) + ";;" + CsvFilter, &filter);
    if (name.isEmpty()) return;
    // The format is taken from the name alone, so the chosen filter has to show in it: "presets"
    // becomes "presets.csv", while "presets.CSV" stays as it is.
    if (filter == CsvFilter && !name.endsWith(".csv", Qt::CaseInsensitive)) name += ".csv";
    const std::filesystem::path file = Chosen(name);
    WriteStationFile(
        file, StationFileText(FormatForName(Utf8Name(file)), PresetStations(radio.Memory())));
}

void ImportStationsByDialog(QWidget& parent, Radio& radio) {
    const QString name =
        QFileDialog::getOpenFileName(&parent, "Import stations", QDir::homePath(), ListFilter);
    if (name.isEmpty()) return;
    const std::optional<std::string> told =
        ImportStations(radio, Chosen(name), name.toStdString(),
                       [&parent](const StationList& list) { return PickStations(parent, list); });
    if (!told) return;
    QMessageBox done(QMessageBox::Information, ProgramTitle, QString::fromStdString(*told),
                     QMessageBox::Ok, &parent);
    done.setObjectName("StationsImported");
    // Without this Qt guesses the format, and text that looks like markup would be shown as rich
    // text.
    done.setTextFormat(Qt::PlainText);
    done.exec();
}

// A row carries no number of its own: its position plus one is the station's number, so the rows
// must stay in the list's order and must not be sorted.
std::vector<int> PickStations(QWidget& parent, const StationList& list) {
    QDialog dialog(&parent);
    dialog.setObjectName("StationPicker");
    dialog.setWindowTitle("Import stations");
    auto* layout = new QVBoxLayout(&dialog);
    auto* told = new QLabel(QString("The list has %1 stations: tick up to %2, for keys 1 to %2 in "
                                    "the list's order.")
                                .arg(list.stations.size())
                                .arg(MostPicks),
                            &dialog);
    told->setWordWrap(true);
    layout->addWidget(told);
    auto* stations = new QListWidget(&dialog);
    stations->setObjectName("Stations");
    for (std::size_t at = 0; at < list.stations.size(); ++at) {
        const Station& station = list.stations[at];
        auto* item = new QListWidgetItem(
            QString::fromStdString(MegahertzText(station.hertz) + " MHz  " + station.name),
            stations);
        // Leaving out ItemIsSelectable lets a row be ticked but not selected, so the tick is the
        // one sign of a choice.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(at < MostPicks ? Qt::Checked : Qt::Unchecked);
    }
    layout->addWidget(stations);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addWidget(buttons);
    // Reads the ticks afresh at each call, top to bottom, so the numbers ascend: rows 0 and 4
    // ticked give 1 and 5.
    const auto ticked = [stations] {
        std::vector<int> picks;
        for (int row = 0; row < stations->count(); ++row)
            if (stations->item(row)->checkState() == Qt::Checked) picks.push_back(row + 1);
        return picks;
    };
    // Between one and eight ticked, or there is nothing to set.
    const auto allow = [&] {
        const std::size_t count = ticked().size();
        buttons->button(QDialogButtonBox::Ok)->setEnabled(count >= 1 && count <= MostPicks);
    };
    // Connected once the rows are filled, so that filling them does not run the check; the call to
    // allow() below therefore sets the button's first state.
    QObject::connect(stations, &QListWidget::itemChanged, &dialog, allow);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    allow();
    // Closing the dialog or pressing Escape rejects it too, and gives the same empty result as
    // Cancel.
    if (dialog.exec() != QDialog::Accepted) return {};
    return ticked();
}

}  // namespace mirelkan
