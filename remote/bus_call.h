#pragma once

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

namespace mirelkan {

// A call from the bus that cannot be answered as asked: an unknown member, wrong arguments.
struct BusCallError {
    QDBusError::ErrorType type;
    QString message;
};

// A failed radio command whose text is already the error dialog's.
struct RadioFailure {
    QString text;
};

// Answers a method call with what answer returns. Nothing it throws goes further: a
// BusCallError becomes that error, a RadioFailure or any other exception the panel's failure
// error carrying the error dialog's text. Sends nothing when the caller wants no reply.
void AnswerCall(const QDBusMessage& call, const QDBusConnection& connection,
                const std::function<QList<QVariant>()>& answer);

// Throws InvalidArgs unless the call's arguments have exactly this D-Bus signature.
void RequireArguments(const QDBusMessage& call, const char* signature);

// The one argument of a Properties call that names an interface, checked against the
// interfaces an object has; throws UnknownInterface.
QString RequireInterface(const QString& name, const QList<QString>& known);

// The answer to Introspect on an object with these interfaces, besides the standard ones.
QString IntrospectionDocument(const QString& interfaces);

}  // namespace mirelkan
