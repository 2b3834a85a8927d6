/*
 * Turns a method call held as a plain message into at most one reply, with exceptions as the way
 * out: the checks throw a BusCallError, and AnswerCall catches it around the function it runs. The
 * checks therefore belong inside that function, since thrown elsewhere they would pass AnswerCall
 * by. The introspection text stands apart from this and only joins strings.
 */
#include "remote/bus_call.h"

#include <exception>

#include "panel/error_dialog.h"
#include "remote/bus_names.h"

namespace mirelkan {

void AnswerCall(const QDBusMessage& call, const QDBusConnection& connection,
                const std::function<QList<QVariant>()>& answer) {
    QDBusMessage reply;
    try {
        reply = call.createReply(answer());
    } catch (const BusCallError& error) {
        reply = call.createErrorReply(error.type, error.message);
    } catch (const RadioFailure& failure) {
        // Neither this type nor BusCallError derives from std::exception, so without branches of
        // their own both would fall to the last one and lose their text.
        reply = call.createErrorReply(RadioFailedError, failure.text);
    } catch (const std::exception& error) {
        reply = call.createErrorReply(RadioFailedError, ErrorDialogText(error.what()));
    } catch (...) {
        reply = call.createErrorReply(RadioFailedError, QString());
    }
    // The answer function has run by now in any case: a caller that wants no reply still gets its
    // command carried out, but learns of no failure.
    if (call.isReplyRequired()) connection.send(reply);
}

void RequireArguments(const QDBusMessage& call, const char* signature) {
    // The whole signature must match, in number, order and type. With "ss" expected, a Get with a
    // single string throws "Get takes (ss), not (s)".
    if (call.signature() != QLatin1String(signature))
        throw BusCallError{QDBusError::InvalidArgs,
                           QStringLiteral("%1 takes (%2), not (%3)")
                               .arg(call.member(), QLatin1String(signature), call.signature())};
}

QString RequireInterface(const QString& name, const QList<QString>& known) {
    if (!known.contains(name))
        throw BusCallError{QDBusError::UnknownInterface,
                           QStringLiteral("no interface %1").arg(name)};
    return name;
}

QString IntrospectionDocument(const QString& interfaces) {
    // The interfaces are pasted in as they are, without escaping, so they must be complete
    // interface elements.
    return QStringLiteral(
               R"(<!DOCTYPE node PUBLIC "-//freedesktop//DTD D-BUS Object Introspection 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/introspect.dtd">
<node>
  <interface name="org.freedesktop.DBus.Properties">
    <method name="Get">
      <arg name="interface_name" type="s" direction="in"/>
      <arg name="property_name" type="s" direction="in"/>
      <arg name="value" type="v" direction="out"/>
    </method>
    <method name="GetAll">
      <arg name="interface_name" type="s" direction="in"/>
      <arg name="values" type="a{sv}" direction="out"/>
    </method>
    <method name="Set">
      <arg name="interface_name" type="s" direction="in"/>
      <arg name="property_name" type="s" direction="in"/>
      <arg name="value" type="v" direction="in"/>
    </method>
    <signal name="PropertiesChanged">
      <arg name="interface_name" type="s"/>
      <arg name="changed_properties" type="a{sv}"/>
      <arg name="invalidated_properties" type="as"/>
    </signal>
  </interface>
  <interface name="org.freedesktop.DBus.Introspectable">
    <method name="Introspect">
      <arg name="xml_data" type="s" direction="out"/>
    </method>
  </interface>
)") + interfaces +
           QStringLiteral("</node>\n");
}

}  // namespace mirelkan
