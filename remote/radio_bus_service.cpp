#include "remote/radio_bus_service.h"

#include <QDBusMessage>

#include "radio/radio.h"
#include "radio/radio_status.h"
#include "remote/bus_call.h"
#include "remote/bus_names.h"

namespace mirelkan {

namespace {

const char Introspection[] = R"(  <interface name="org.mirelkan.Radio">
    <method name="Tune">
      <arg name="frequency" type="i" direction="in"/>
    </method>
    <method name="Step">
      <arg name="hertz" type="i" direction="in"/>
    </method>
    <method name="RecallPreset">
      <arg name="key" type="i" direction="in"/>
    </method>
    <method name="StorePreset">
      <arg name="key" type="i" direction="in"/>
    </method>
    <method name="SetMuted">
      <arg name="muted" type="b" direction="in"/>
    </method>
    <method name="Status">
      <arg name="display" type="s" direction="out"/>
      <arg name="frequency" type="i" direction="out"/>
      <arg name="muted" type="b" direction="out"/>
      <arg name="adapters" type="u" direction="out"/>
    </method>
    <method name="BoardAttached">
      <arg name="attached" type="b" direction="out"/>
    </method>
  </interface>
)";

bool Is(const QDBusMessage& call, const char* member) {
    return call.member() == QLatin1String(member) &&
           (call.interface().isEmpty() || call.interface() == QLatin1String(RadioInterface));
}

int PresetKey(const QDBusMessage& call) {
    RequireArguments(call, "i");
    const int key = call.arguments()[0].toInt();
    if (key < 1 || key > PresetKeyCount)
        throw BusCallError{QDBusError::InvalidArgs,
                           QStringLiteral("no preset key %1: the keys are 1 to 8").arg(key)};
    return key;
}

}  // namespace

QString RadioBusService::introspect(const QString&) const {
    return QString::fromLatin1(Introspection);
}

bool RadioBusService::handleMessage(const QDBusMessage& message,
                                    const QDBusConnection& connection) {
    if (message.type() != QDBusMessage::MethodCallMessage) return false;
    AnswerCall(message, connection, [&] { return Answer(message); });
    return true;
}

QList<QVariant> RadioBusService::Answer(const QDBusMessage& call) {
    if (call.interface() == "org.freedesktop.DBus.Introspectable" &&
        call.member() == "Introspect") {
        RequireArguments(call, "");
        return {IntrospectionDocument(introspect(call.path()))};
    }
    if (Is(call, "Tune")) {
        RequireArguments(call, "i");
        radio_.Tune(call.arguments()[0].toInt());
    } else if (Is(call, "Step")) {
        RequireArguments(call, "i");
        const std::int32_t hertz = call.arguments()[0].toInt();
        if (hertz % ChannelStep != 0)
            throw BusCallError{QDBusError::InvalidArgs,
                               QStringLiteral("%1 Hz is not a multiple of 50 kHz").arg(hertz)};
        radio_.Step(hertz);
    } else if (Is(call, "RecallPreset")) {
        radio_.RecallPreset(PresetKey(call));
    } else if (Is(call, "StorePreset")) {
        radio_.StorePreset(PresetKey(call));
    } else if (Is(call, "SetMuted")) {
        RequireArguments(call, "b");
        radio_.SetMuted(call.arguments()[0].toBool());
    } else if (Is(call, "Status")) {
        RequireArguments(call, "");
        const RadioStatus status = StatusOf(radio_);
        return {QString::fromStdString(status.display), status.frequency, radio_.Muted(),
                status.adapters};
    } else if (Is(call, "BoardAttached")) {
        RequireArguments(call, "");
        return {!radio_.BoardMissing()};
    } else {
        throw BusCallError{QDBusError::UnknownMethod,
                           QStringLiteral("no method %1.%2").arg(call.interface(), call.member())};
    }
    return {};
}

}  // namespace mirelkan
