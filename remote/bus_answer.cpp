/*
 * Turns what a call's steps throw, or arguments of the wrong types, into D-Bus error replies.
 */
#include "remote/bus_answer.h"

#include <QDBusMessage>
#include <exception>

#include "front/error_text.h"
#include "remote/bus_names.h"

namespace mirelkan {

std::optional<QString> RadioCallFailure(const std::function<void()>& steps) {
    try {
        steps();
    } catch (const RadioFailure& failure) {
        return failure.text;
    } catch (const std::exception& error) {
        return QString::fromStdString(front::ErrorText(error.what()));
    } catch (...) {
        // An empty text still means failure; only nullopt means that the steps ran through.
        return QString();
    }
    return std::nullopt;
}

void AnswerRadioCall(const QDBusContext& context, const std::function<void()>& steps) {
    if (const std::optional<QString> failure = RadioCallFailure(steps))
        context.sendErrorReply(RadioFailedError, *failure);
}

bool ArgumentsRefused(const QDBusContext& context, const char* signature) {
    const QDBusMessage& call = context.message();
    // The match is exact, with no conversion: Seek called with a 32-bit integer gets "Seek takes
    // (x), not (i)". On true the error has been sent, so the caller must not answer again.
    if (call.signature() == QLatin1String(signature)) return false;
    context.sendErrorReply(QDBusError::InvalidArgs,
                           QStringLiteral("%1 takes (%2), not (%3)")
                               .arg(call.member(), QLatin1String(signature), call.signature()));
    return true;
}

}  // namespace mirelkan
