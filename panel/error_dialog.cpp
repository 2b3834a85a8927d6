#include "panel/error_dialog.h"

#include <QMessageBox>
#include <algorithm>

#include "panel/panel_face.h"
#include "radio/program_title.h"

namespace mirelkan {

namespace {

// A message of its own is a line or two; these keep one that repeats a stored text to a few. The
// box breaks lines between words only: each kept part must fit across a box on an 800-pixel
// screen, as a car PC's may be, even when it is one long word.
constexpr qsizetype LongestText = 80;
constexpr qsizetype KeptStart = 40;
constexpr qsizetype KeptEnd = 40;
constexpr int KeptLineBreaks = 2;
const QChar Ellipsis(0x2026);

bool IsLineBreak(QChar c) {
    return c == '\n' || c == '\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

qsizetype LineBreaks(const QString& text) {
    return std::count_if(text.begin(), text.end(), IsLineBreak);
}

}  // namespace

QString ErrorDialogText(std::string_view message) {
    QString text = QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') text += '.';
    return text;
}

QString ElidedDialogText(const QString& text) {
    if (text.size() <= LongestText && LineBreaks(text) <= KeptLineBreaks) return text;
    QString start = text.left(KeptStart);
    for (qsizetype i = 0, breaks = 0; i < start.size(); ++i) {
        if (IsLineBreak(start[i]) && ++breaks > KeptLineBreaks) {
            start.truncate(i);
            break;
        }
    }
    if (!start.isEmpty() && start.back().isHighSurrogate()) start.chop(1);
    QString end = text.right(KeptEnd);
    const auto lastBreak = std::find_if(end.rbegin(), end.rend(), IsLineBreak);
    end.remove(0, end.rend() - lastBreak);
    if (!end.isEmpty() && end.front().isLowSurrogate()) end.remove(0, 1);
    return start + Ellipsis + end;
}

void ErrorDialog::ShowError(const QString& text) {
    QMessageBox box(QMessageBox::Critical, ProgramTitle, ElidedDialogText(text), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    DressBox(box);
    box.exec();
}

}  // namespace mirelkan
