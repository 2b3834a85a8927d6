#include "panel/faceplate_sheets.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPainter>

#include "link/pin_port.h"
#include "memory/station_memory.h"
#include "panel/error_dialog.h"
#include "panel/form1.h"
#include "panel/key_caps.h"
#include "panel/plate_layout.h"

namespace mirelkan {

namespace {

// The form is made only for its art: nothing is sent, kept or reported.
class NoAdapter final : public PinPort {
public:
    std::uint32_t Count() override { return 0; }
    bool Open() override { return false; }
    bool SetBitMode(std::uint8_t, std::uint8_t) override { return false; }
    bool Reset() override { return false; }
    bool PurgeTransmit() override { return false; }
    bool Write(std::uint8_t) override { return false; }
    void Close() override {}
};

class NoMemory final : public StationMemory {
public:
    void SaveSlot(int, std::string_view) const override {}
    std::string LoadSlot(int) const override { return {}; }
    void SaveValue(std::string_view, std::string_view) const override {}
    std::string LoadValue(std::string_view) const override { return {}; }
    void SaveName(int, std::string_view) const override {}
    std::string LoadName(int) const override { return {}; }
};

class NoErrors final : public ErrorReporter {
public:
    void ShowError(const QString&) override {}
};

// The values are row numbers as well: Latched is 2, so its sheet starts two plate heights down.
enum class Sheet { Up, Down, Latched };

void SetKeys(TForm1& form, Sheet sheet) {
    for (QAbstractButton* key : form.findChildren<QAbstractButton*>()) {
        // The form's handlers are connected to clicked, which neither setDown nor setChecked
        // emits, so posing the keys does not run them.
        key->setDown(sheet == Sheet::Down);
        if (key->isCheckable()) key->setChecked(sheet == Sheet::Latched);
        if (auto* round = dynamic_cast<RoundKey*>(key)) round->SetLit(sheet == Sheet::Latched);
    }
}

}  // namespace

QImage FaceplateSheets(PanelFace face) {
    NoAdapter adapter;
    NoMemory memory;
    NoErrors errors;
    Radio radio(adapter, memory);
    // Declared last and so destroyed first: the form's destructor still calls the radio to remove
    // itself as an observer.
    TForm1 form(radio, errors, {});
    form.Wear(face);
    for (QAbstractButton* key : form.findChildren<QAbstractButton*>()) key->setText(QString());
    for (QLabel* label : form.findChildren<QLabel*>()) label->setText(QString());

    QImage sheets(PlateSize.width(), PlateSize.height() * FaceplateSheetCount,
                  QImage::Format_RGB32);
    QPainter painter(&sheets);
    for (const Sheet sheet : {Sheet::Up, Sheet::Down, Sheet::Latched}) {
        SetKeys(form, sheet);
        painter.drawImage(0, PlateSize.height() * static_cast<int>(sheet),
                          form.grab().toImage().convertToFormat(QImage::Format_RGB32));
    }
    return sheets;
}

}  // namespace mirelkan
