#pragma once

#include <QDBusContext>
#include <QString>
#include <functional>
#include <optional>

namespace mirelkan {

// A failed radio command whose text is already the error dialog's.
struct RadioFailure {
    QString text;
};

// Runs a radio command's steps and gives the error dialog's text for what they threw, if
// anything: a RadioFailure's own text, or any other exception's message as the dialog words it.
std::optional<QString> RadioCallFailure(const std::function<void()>& steps);

// Runs a call's steps. Nothing they throw goes further: a RadioFailure, or any other exception
// with the error dialog's text, becomes the panel's failure error for the call in context.
void AnswerRadioCall(const QDBusContext& context, const std::function<void()>& steps);

// Refuses the call in context with InvalidArgs unless its arguments have exactly this D-Bus
// signature; true when refused. Qt hands a call whose arguments fit none of a member's typed
// slots to the member's slot that takes only the message, where it comes here: Qt's own answer
// would be UnknownMethod, which tells a caller that misspelt an argument it misspelt the name.
bool ArgumentsRefused(const QDBusContext& context, const char* signature);

}  // namespace mirelkan
