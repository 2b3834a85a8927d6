/*
 * Routes an error to the dialog or, full screen, to the display window as a short notice chosen by
 * the message's wording; a message worded differently at its source becomes ERROR.
 */
#include "panel/error_notice.h"

#include <QByteArray>
#include <QRegularExpression>
#include <cstdio>

#include "panel/form1.h"

namespace mirelkan {

QString ErrorNoticeText(const QString& message) {
    // The messages of the conversion and of the station memory, by their shapes.
    const std::pair<const char*, const char*> notices[] = {
        {"^'' is not a valid integer value\\.$", "EMPTY"},
        {"^'.*' is not a valid integer value\\.$", "BAD\nDATA"},
        {"^Failed to set data for '[0-9]+'$", "NOT\nSAVED"},
        {"^(Failed to get data|Invalid data type) for '[0-9]+'$", "READ\nERROR"},
    };
    // The first match wins: the shape for an empty text must stand before the one for any quoted
    // text, which fits it too.
    for (const auto& [shape, notice] : notices)
        if (QRegularExpression(shape, QRegularExpression::DotMatchesEverythingOption)
                .match(message)
                .hasMatch())
            return notice;
    return QStringLiteral("ERROR");
}

void PanelErrors::ShowError(const QString& text) {
    if (form_ == nullptr || !form_->isFullScreen()) {
        dialog_.ShowError(text);
        return;
    }
    form_->ShowNotice(ErrorNoticeText(text));
    const QByteArray line = text.toLocal8Bit() + '\n';
    // Written by length, so a null character inside the message does not cut it short.
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
    std::fflush(stderr);
}

}  // namespace mirelkan
