/*
 * Picks the dialog or the display window anew for each error, by asking the watched form whether
 * it fills the screen.
 */
#include "panel/error_notice.h"

#include <QByteArray>
#include <cstdio>

#include "front/error_text.h"
#include "panel/form1.h"

namespace mirelkan {

QString ErrorNoticeText(const QString& message) {
    return QString::fromStdString(front::ErrorNotice(message.toStdString()));
}

void PanelErrors::ShowError(const QString& text) {
    // The guarded pointer reads null once the form is destroyed, so later errors take the dialog.
    if (form_ == nullptr || !form_->isFullScreen()) {
        dialog_.ShowError(text);
        return;
    }
    form_->ShowNotice(ErrorNoticeText(text));
    const QByteArray line = text.toLocal8Bit() + '\n';
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
    std::fflush(stderr);
}

}  // namespace mirelkan
