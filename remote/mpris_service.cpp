#include "remote/mpris_service.h"

#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QStringList>
#include <cmath>

#include "radio/program_title.h"
#include "radio/radio_status.h"
#include "remote/bus_call.h"
#include "remote/bus_names.h"
#include "remote/remote_errors.h"

namespace mirelkan {

namespace {

const QString RootInterface = QStringLiteral("org.mpris.MediaPlayer2");
const QString PlayerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");
const QString PropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString IntrospectableInterface = QStringLiteral("org.freedesktop.DBus.Introspectable");

// The radio plays one endless "track", the station tuned; its id never changes.
const QDBusObjectPath TrackId(QStringLiteral("/org/mirelkan/Radio/Station"));

const char Introspection[] = R"(  <interface name="org.mpris.MediaPlayer2">
    <method name="Raise"/>
    <method name="Quit"/>
    <property name="CanQuit" type="b" access="read"/>
    <property name="CanRaise" type="b" access="read"/>
    <property name="HasTrackList" type="b" access="read"/>
    <property name="Identity" type="s" access="read"/>
    <property name="DesktopEntry" type="s" access="read"/>
    <property name="SupportedUriSchemes" type="as" access="read"/>
    <property name="SupportedMimeTypes" type="as" access="read"/>
  </interface>
  <interface name="org.mpris.MediaPlayer2.Player">
    <method name="Next"/>
    <method name="Previous"/>
    <method name="Pause"/>
    <method name="PlayPause"/>
    <method name="Stop"/>
    <method name="Play"/>
    <method name="Seek">
      <arg name="Offset" type="x" direction="in"/>
    </method>
    <method name="SetPosition">
      <arg name="TrackId" type="o" direction="in"/>
      <arg name="Position" type="x" direction="in"/>
    </method>
    <method name="OpenUri">
      <arg name="Uri" type="s" direction="in"/>
    </method>
    <signal name="Seeked">
      <arg name="Position" type="x"/>
    </signal>
    <property name="PlaybackStatus" type="s" access="read"/>
    <property name="Rate" type="d" access="readwrite"/>
    <property name="Metadata" type="a{sv}" access="read"/>
    <property name="Volume" type="d" access="readwrite"/>
    <property name="Position" type="x" access="read"/>
    <property name="MinimumRate" type="d" access="read"/>
    <property name="MaximumRate" type="d" access="read"/>
    <property name="CanGoNext" type="b" access="read"/>
    <property name="CanGoPrevious" type="b" access="read"/>
    <property name="CanPlay" type="b" access="read"/>
    <property name="CanPause" type="b" access="read"/>
    <property name="CanSeek" type="b" access="read"/>
    <property name="CanControl" type="b" access="read"/>
  </interface>
)";

// A call to this member of this interface, or of no interface named.
bool Is(const QDBusMessage& call, const QString& interface, const char* member) {
    return call.member() == QLatin1String(member) &&
           (call.interface().isEmpty() || call.interface() == interface);
}

double DoubleArgument(const QVariant& value) {
    if (value.metaType() != QMetaType::fromType<double>())
        throw BusCallError{QDBusError::InvalidArgs, QStringLiteral("a double is expected")};
    return value.toDouble();
}

}  // namespace

MprisService::MprisService(Radio& radio, RemoteErrors& windowErrors,
                           const QDBusConnection& connection)
    : radio_(radio), windowErrors_(windowErrors), connection_(connection), announced_(Now()) {
    radio_.AddObserver(*this);
}

MprisService::~MprisService() { radio_.RemoveObserver(*this); }

MprisService::Announced MprisService::Now() const {
    const bool muted = radio_.Muted();
    return {muted ? QStringLiteral("Paused") : QStringLiteral("Playing"),
            QString::fromStdString(StatusOf(radio_).display), muted ? 0.0 : 1.0};
}

void MprisService::RadioChanged() {
    const Announced now = Now();
    if (now == announced_) return;
    const QVariantMap player = Properties(PlayerInterface);
    QVariantMap changed;
    if (now.playbackStatus != announced_.playbackStatus)
        changed.insert("PlaybackStatus", player["PlaybackStatus"]);
    if (now.title != announced_.title) changed.insert("Metadata", player["Metadata"]);
    if (now.volume != announced_.volume) changed.insert("Volume", player["Volume"]);
    announced_ = now;
    QDBusMessage signal =
        QDBusMessage::createSignal(MprisPath, PropertiesInterface, "PropertiesChanged");
    signal << PlayerInterface << changed << QStringList();
    connection_.send(signal);
}

QVariantMap MprisService::Properties(const QString& interface) const {
    if (interface == RootInterface)
        return {{"CanQuit", true},
                {"CanRaise", true},
                {"HasTrackList", false},
                {"Identity", QString(ProgramTitle)},
                {"DesktopEntry", QStringLiteral("mirelkan")},
                {"SupportedUriSchemes", QStringList()},
                {"SupportedMimeTypes", QStringList()}};
    const Announced now = Now();
    const QVariantMap metadata{{"mpris:trackid", QVariant::fromValue(TrackId)},
                               {"xesam:title", now.title}};
    return {{"PlaybackStatus", now.playbackStatus},
            {"Rate", 1.0},
            {"Metadata", metadata},
            {"Volume", now.volume},
            {"Position", qlonglong{0}},
            {"MinimumRate", 1.0},
            {"MaximumRate", 1.0},
            {"CanGoNext", true},
            {"CanGoPrevious", true},
            {"CanPlay", true},
            {"CanPause", true},
            {"CanSeek", false},
            {"CanControl", true}};
}

QString MprisService::introspect(const QString&) const {
    return QString::fromLatin1(Introspection);
}

bool MprisService::handleMessage(const QDBusMessage& message, const QDBusConnection& connection) {
    if (message.type() != QDBusMessage::MethodCallMessage) return false;
    AnswerCall(message, connection, [&] { return Answer(message); });
    return true;
}

QList<QVariant> MprisService::Answer(const QDBusMessage& call) {
    if (call.interface() == PropertiesInterface) return AnswerProperties(call);
    if (call.interface() == IntrospectableInterface && call.member() == "Introspect") {
        RequireArguments(call, "");
        return {IntrospectionDocument(introspect(call.path()))};
    }

    // Every method here but three takes no arguments.
    if (Is(call, PlayerInterface, "Seek")) {
        RequireArguments(call, "x");
        return {};  // CanSeek is false: nothing to do, as MPRIS asks
    }
    if (Is(call, PlayerInterface, "SetPosition")) {
        RequireArguments(call, "ox");
        return {};
    }
    if (Is(call, PlayerInterface, "OpenUri")) {
        RequireArguments(call, "s");
        throw BusCallError{QDBusError::NotSupported, QStringLiteral("the radio opens no URIs")};
    }
    RequireArguments(call, "");
    if (Is(call, RootInterface, "Raise")) {
        Raise();
    } else if (Is(call, RootInterface, "Quit")) {
        Quit();
    } else if (Is(call, PlayerInterface, "Play")) {
        radio_.SetMuted(false);
    } else if (Is(call, PlayerInterface, "Pause") || Is(call, PlayerInterface, "Stop")) {
        radio_.SetMuted(true);
    } else if (Is(call, PlayerInterface, "PlayPause")) {
        radio_.SetMuted(!radio_.Muted());
    } else if (Is(call, PlayerInterface, "Next")) {
        radio_.NextPreset();
    } else if (Is(call, PlayerInterface, "Previous")) {
        radio_.PreviousPreset();
    } else {
        throw BusCallError{QDBusError::UnknownMethod,
                           QStringLiteral("no method %1.%2").arg(call.interface(), call.member())};
    }
    return {};
}

QList<QVariant> MprisService::AnswerProperties(const QDBusMessage& call) {
    const QList<QVariant> arguments = call.arguments();
    const QList<QString> interfaces{RootInterface, PlayerInterface};
    if (call.member() == "GetAll") {
        RequireArguments(call, "s");
        return {Properties(RequireInterface(arguments[0].toString(), interfaces))};
    }
    if (call.member() == "Get" || call.member() == "Set") {
        RequireArguments(call, call.member() == "Get" ? "ss" : "ssv");
        const QString interface = RequireInterface(arguments[0].toString(), interfaces);
        const QString name = arguments[1].toString();
        const QVariantMap properties = Properties(interface);
        if (!properties.contains(name))
            throw BusCallError{QDBusError::UnknownProperty,
                               QStringLiteral("no property %1.%2").arg(interface, name)};
        if (call.member() == "Get") return {QVariant::fromValue(QDBusVariant(properties[name]))};

        const QVariant value = arguments[2].value<QDBusVariant>().variant();
        if (interface == PlayerInterface && name == "Volume")
            SetVolume(value);
        else if (interface == PlayerInterface && name == "Rate")
            SetRate(value);
        else
            throw BusCallError{QDBusError::PropertyReadOnly,
                               QStringLiteral("%1.%2 is read-only").arg(interface, name)};
        return {};
    }
    throw BusCallError{QDBusError::UnknownMethod,
                       QStringLiteral("no method %1.%2").arg(call.interface(), call.member())};
}

// Any volume above nothing is the sound on; nothing, or less, is muted.
void MprisService::SetVolume(const QVariant& value) {
    const double volume = DoubleArgument(value);
    if (std::isnan(volume))
        throw BusCallError{QDBusError::InvalidArgs, QStringLiteral("the volume is not a number")};
    radio_.SetMuted(volume <= 0.0);
}

void MprisService::SetRate(const QVariant& value) {
    if (DoubleArgument(value) != 1.0)
        throw BusCallError{QDBusError::InvalidArgs, QStringLiteral("the radio plays at rate 1.0")};
}

void MprisService::Raise() {
    if (!window_) return;
    window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    window_->show();
    window_->raise();
    window_->activateWindow();
}

// Closing the window mutes the tuner, as its close key does; an error of that close goes back to
// the caller, and the window closes all the same.
void MprisService::Quit() {
    if (!window_) return;
    windowErrors_.Capture([this] { window_->close(); });
}

}  // namespace mirelkan
