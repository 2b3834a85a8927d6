// The panel's services on a session bus of the test's own, called by a second connection as a
// desktop's media widget or the command line would.
#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "app/window_on_bus.h"
#include "panel/panel_face.h"
#include "remote/bus_names.h"
#include "remote/remote_control.h"
#include "tests/panel/panel_fixture.h"
#include "tests/support/private_session_bus.h"

namespace mirelkan::testing {
namespace {

// Root and Player are two interfaces of the same object, at MprisPath; their properties are read
// and set through the third, which takes the interface's name as its first argument.
const QString Root = "org.mpris.MediaPlayer2";
const QString Player = "org.mpris.MediaPlayer2.Player";
const QString Properties = "org.freedesktop.DBus.Properties";

// Notes every PropertiesChanged the panel sends: the changed properties, by name.
class Announcements final : public QObject {
    Q_OBJECT

public:
    // One entry for each signal, so the length counts announcements and the size of an entry
    // counts the properties announced together.
    std::vector<QVariantMap> seen;

public slots:
    // The connection in SetUp finds this slot by the text of its signature, at run time. A change
    // to the parameters must be made there too, or the connection fails. The last parameter, the
    // names of properties invalidated without a value, is not recorded.
    void Received(const QString& interface, const QVariantMap& changed, const QStringList&) {
        if (interface == "org.mpris.MediaPlayer2.Player") seen.push_back(changed);
    }
};

// QtDBus hands over a map nested in a variant as a QDBusArgument that is still to be unpacked,
// while a map made in this process is already a QVariantMap. Both forms come out the same here.
QVariantMap AsMap(const QVariant& value) {
    return value.canConvert<QDBusArgument>() ? qdbus_cast<QVariantMap>(value) : value.toMap();
}

// The window with its radio on a recording port, serving on the private bus under the panel's
// name; presets 1 and 3 hold 100 and 105 MHz (FM 89.3 and FM 94.3).
class RemoteControlTest : public PanelTest {
protected:
    // The order matters. The presets are saved first, the service name is taken before anything is
    // served under it, and remote, onBus and form follow one another because each is built on the
    // one before. The caller subscribes last, and what the setting up itself sent or announced is
    // then cleared, so that every test counts from zero.
    void SetUp() override {
        memory.SaveSlot(1, "100000000");
        memory.SaveSlot(3, "105000000");
        ASSERT_TRUE(panelBus.isConnected());
        ASSERT_TRUE(caller.isConnected());
        ASSERT_TRUE(panelBus.registerService(PanelBusName));
        // Both callbacks capture this and look up their target only when called. The form does not
        // exist yet at this point, so it could not be captured itself.
        remote = std::make_unique<RemoteControl>(
            panelBus, radio, night, [this](const QString& text) { errors.ShowError(text); },
            [this] { form->close(); });
        onBus = std::make_unique<WindowOnBus>(*remote);
        form = std::make_unique<TForm1>(radio, *onBus, Setting());
        form->FormCreate();
        form->FollowNight(night);
        form->show();
        onBus->Watch(*form);
        ASSERT_TRUE(caller.connect(PanelBusName, MprisPath, Properties, "PropertiesChanged",
                                   &announcements,
                                   SLOT(Received(QString, QVariantMap, QStringList))));
        // The first call also makes sure the match for the signals is in place.
        Call(MprisPath, Properties, "GetAll", {Player});
        port.Clear();
        announcements.seen.clear();
    }
    void TearDown() override {
        // Taken down in reverse: the window uses onBus, which uses remote, which uses the panel's
        // connection.
        form.reset();
        onBus.reset();
        remote.reset();
        // Qt keeps connections by name, and connectToBus returns the existing one for a name it
        // knows. Without these two calls the next test would get the connection to this test's bus
        // and not to its own.
        QDBusConnection::disconnectFromBus("caller");
        QDBusConnection::disconnectFromBus("panel");
    }

    // Calls the panel and waits for the answer; the signals sent before it have arrived then.
    QDBusMessage Call(const QString& path, const QString& interface, const QString& member,
                      const QList<QVariant>& arguments = {}) {
        QDBusMessage call = QDBusMessage::createMethodCall(PanelBusName, path, interface, member);
        call.setArguments(arguments);
        // The panel is served by this same thread's event loop, so a blocking call would wait for
        // an answer that could not be made. The call is sent without blocking, and the wait below
        // keeps the loop running.
        QDBusPendingCall pending = caller.asyncCall(call);
        EXPECT_TRUE(QTest::qWaitFor([&] { return pending.isFinished(); }, 10'000))
            << member.toStdString();
        // Lets signals that are already queued for the caller reach Announcements before the test
        // looks at them.
        QCoreApplication::processEvents();
        return pending.reply();
    }
    QDBusMessage CallPlayer(const char* member) { return Call(MprisPath, Player, member); }
    QDBusMessage CallRadio(const char* member, const QList<QVariant>& arguments = {}) {
        return Call(RadioPath, RadioInterface, member, arguments);
    }
    QVariant Get(const QString& interface, const QString& name) {
        const QDBusMessage reply = Call(MprisPath, Properties, "Get", {interface, name});
        // value(0) gives an invalid variant when the reply has no arguments, so a failed read
        // shows up as a failed comparison and not as an access past the end of the list.
        return reply.arguments().value(0).value<QDBusVariant>().variant();
    }
    QDBusMessage Set(const QString& name, const QVariant& value) {
        // The Set method takes its value as a D-Bus variant. The wrapping keeps the inner type, so
        // a test can send an int where a double is due and see it refused.
        return Call(MprisPath, Properties, "Set",
                    {Player, name, QVariant::fromValue(QDBusVariant(value))});
    }
    QString Title() { return AsMap(Get(Player, "Metadata"))["xesam:title"].toString(); }
    // Puts a directory where the slot's file would be, so that opening it for writing or renaming
    // a file over it fails. The file has to go first, as a directory cannot be created over it.
    void BreakSlot(int slot) {
        std::filesystem::remove(memory.KeyDirectory() / std::to_string(slot));
        std::filesystem::create_directories(memory.KeyDirectory() / std::to_string(slot));
    }

    // Declared before both connections, which need its address when they are built, and so
    // destroyed after them.
    PrivateSessionBus bus;
    QDBusConnection panelBus =
        QDBusConnection::connectToBus(QString::fromStdString(bus.Address()), "panel");
    QDBusConnection caller =
        QDBusConnection::connectToBus(QString::fromStdString(bus.Address()), "caller");
    // Pointers, because these are built only in SetUp, once the name is registered, and taken down
    // by hand in TearDown before the connections are closed.
    std::unique_ptr<RemoteControl> remote;
    std::unique_ptr<WindowOnBus> onBus;
    Announcements announcements;
};

// Checks the error's D-Bus name, which is what a caller in another process gets to see; the
// message is only printed when the check fails.
void ExpectError(const QDBusMessage& reply, QDBusError::ErrorType type) {
    EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage);
    EXPECT_EQ(reply.errorName(), QDBusError::errorString(type))
        << reply.errorMessage().toStdString();
}

TEST_F(RemoteControlTest, PlayerIsARadioThatSeeksByTuningAndOpensNothing) {
    const QVariantMap root = AsMap(Call(MprisPath, Properties, "GetAll", {Root}).arguments()[0]);
    EXPECT_EQ(root["Identity"], "Mirelkan");
    EXPECT_EQ(root["DesktopEntry"], "mirelkan");
    EXPECT_EQ(root["CanRaise"], true);
    EXPECT_EQ(root["CanQuit"], true);
    EXPECT_EQ(root["HasTrackList"], false);
    EXPECT_TRUE(qdbus_cast<QStringList>(root["SupportedUriSchemes"]).isEmpty());
    EXPECT_TRUE(qdbus_cast<QStringList>(root["SupportedMimeTypes"]).isEmpty());

    const QVariantMap player =
        AsMap(Call(MprisPath, Properties, "GetAll", {Player}).arguments()[0]);
    EXPECT_EQ(player["PlaybackStatus"], "Playing");
    EXPECT_EQ(player["Volume"], 1.0);
    for (const char* rate : {"Rate", "MinimumRate", "MaximumRate"}) EXPECT_EQ(player[rate], 1.0);
    // The type is checked apart from the value, since a QVariant holding another integer type
    // would also compare equal to 0. On the bus the two differ, and callers expect 64 bits.
    EXPECT_EQ(player["Position"].metaType(), QMetaType::fromType<qlonglong>());
    EXPECT_EQ(player["Position"], 0);
    for (const char* can : {"CanControl", "CanPlay", "CanPause", "CanGoNext", "CanGoPrevious"})
        EXPECT_EQ(player[can], true) << can;
    EXPECT_EQ(player["CanSeek"], true);
    const QVariantMap metadata = AsMap(player["Metadata"]);
    EXPECT_EQ(metadata["xesam:title"], "FM 105.0");
    // The track id has to travel as an object path; a string with the same text would have another
    // signature.
    ASSERT_EQ(metadata["mpris:trackid"].metaType(), QMetaType::fromType<QDBusObjectPath>());
    EXPECT_EQ(metadata["mpris:trackid"].value<QDBusObjectPath>().path(),
              "/org/mirelkan/Radio/Station");

    // Opening a URI is refused.
    ExpectError(Call(MprisPath, Player, "OpenUri", {"http://radio"}), QDBusError::NotSupported);
    // Reading the properties and the refused OpenUri have left the tuner alone.
    EXPECT_TRUE(port.Events().empty());
    const QString xml = Call(MprisPath, "org.freedesktop.DBus.Introspectable", "Introspect")
                            .arguments()[0]
                            .toString();
    EXPECT_TRUE(xml.contains(R"(<interface name="org.mpris.MediaPlayer2.Player">)"));
}

// The panel describes its own interface as the file installed for its callers does.
TEST_F(RemoteControlTest, RadioInterfaceIsDescribedAsItsInstalledFileDescribesIt) {
    QFile file(MIRELKAN_RADIO_INTERFACE);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString described = QString::fromUtf8(file.readAll());
    // The match is lazy, so each comment is removed by itself and the elements between two
    // comments stay; the option lets a comment run over several lines.
    described.remove(
        QRegularExpression("<!--.*?-->\\s*", QRegularExpression::DotMatchesEverythingOption));
    // Keeps the text from the interface's own indentation to the line break after its closing tag:
    // that tag has 12 characters, and the 13th is the break. The comparison below is by exact
    // text, so indentation counts too.
    described = described.mid(described.indexOf("  <interface"));
    described.truncate(described.indexOf("</interface>") + 13);
    // Guards the last check: had the cutting left an empty text, any description would contain it.
    ASSERT_TRUE(described.contains(R"(<method name="Status">)"));
    const QString xml = Call(RadioPath, "org.freedesktop.DBus.Introspectable", "Introspect")
                            .arguments()[0]
                            .toString();
    EXPECT_TRUE(xml.contains(described)) << xml.toStdString();
}

// Seek, as a steering wheel's seek keys: one 0,1 MHz step by the offset's sign, however far; a
// seek by nothing, or with other arguments, sends nothing.
TEST_F(RemoteControlTest, SeekStepsATenthOfAMegahertzByTheSignOfItsOffset) {
    // The displays add up from FM 105.0, since each seek starts where the one before it ended. The
    // largest and smallest 64-bit offsets show that only the sign is used: negating the smallest,
    // or adding either to the frequency, would overflow.
    const std::pair<QVariant, const char*> seeks[] = {
        {qlonglong{1}, "FM 105.1"},
        {qlonglong{1'000'000}, "FM 105.2"},
        {std::numeric_limits<qlonglong>::max(), "FM 105.3"},
        {qlonglong{-5'000'000}, "FM 105.2"},
        {std::numeric_limits<qlonglong>::min(), "FM 105.1"},
        {qlonglong{0}, "FM 105.1"},
    };
    std::size_t words = 0;
    for (const auto& [offset, display] : seeks) {
        SCOPED_TRACE(offset.toLongLong());
        EXPECT_EQ(Call(MprisPath, Player, "Seek", {offset}).type(), QDBusMessage::ReplyMessage);
        EXPECT_EQ(Text("Label2"), display);
        if (offset.toLongLong() != 0) ++words;
        EXPECT_EQ(SentWords().size(), words);
    }
    // Three steps up and two down leave one: 115'700'000 + 100'000.
    EXPECT_EQ(memory.LoadSlot(10), "115800000");
    // A plain int is refused although its value would fit, because the offset has to be a 64-bit
    // integer.
    for (const QVariant& wrong : {QVariant(1), QVariant(QString("1"))})
        ExpectError(Call(MprisPath, Player, "Seek", {wrong}), QDBusError::InvalidArgs);
    EXPECT_EQ(SentWords().size(), words);
}

TEST_F(RemoteControlTest, PlayAndPauseAreTheMuteKeyAndEveryChangeIsAnnouncedOnce) {
    CallPlayer("PlayPause");
    EXPECT_TRUE(Key("SpeedButton2").isChecked());
    // Muting sends two words, the second with the sound bit off, while turning the sound on again
    // below takes one. The word counts in the other tests rest on this.
    ASSERT_EQ(SentWords().size(), 2u);
    EXPECT_EQ(SentWords()[1].SoundBit(), '0');
    EXPECT_EQ(Get(Player, "PlaybackStatus"), "Paused");
    EXPECT_EQ(Get(Player, "Volume"), 0.0);
    ASSERT_EQ(announcements.seen.size(), 1u);
    // Status and volume change together and come in one signal, not in two.
    EXPECT_EQ(announcements.seen[0], (QVariantMap{{"PlaybackStatus", "Paused"}, {"Volume", 0.0}}));

    // Muted already: nothing is sent and nothing announced.
    CallPlayer("Pause");
    CallPlayer("Stop");
    EXPECT_EQ(SentWords().size(), 2u);
    EXPECT_EQ(announcements.seen.size(), 1u);

    CallPlayer("Play");
    EXPECT_FALSE(Key("SpeedButton2").isChecked());
    ASSERT_EQ(SentWords().size(), 3u);
    EXPECT_EQ(SentWords()[2].SoundBit(), '1');
    ASSERT_EQ(announcements.seen.size(), 2u);
    EXPECT_EQ(announcements.seen[1], (QVariantMap{{"PlaybackStatus", "Playing"}, {"Volume", 1.0}}));
    CallPlayer("Play");
    EXPECT_EQ(SentWords().size(), 3u);

    // The window's MUTE key is announced too.
    Key("SpeedButton2").click();
    // This read also serves as a round trip: the click made no call of its own, so the signal it
    // caused is sure to have arrived only once an answer sent after it is here.
    EXPECT_EQ(Get(Player, "PlaybackStatus"), "Paused");
    EXPECT_EQ(announcements.seen.size(), 3u);
    EXPECT_TRUE(errors.shown.empty());
}

TEST_F(RemoteControlTest, NextAndPreviousGoThroughTheStoredPresetsAndAnnounceTheStation) {
    // FM 105.0 is not among the stored presets, so the first Next goes to key 1. From there the
    // keys run 1, 3 and round to 1 again, and Previous goes round the other way, from 1 to 3.
    CallPlayer("Next");
    EXPECT_EQ(Text("Label2"), "FM 89.3");
    EXPECT_EQ(Title(), "FM 89.3");
    CallPlayer("Next");
    EXPECT_EQ(Text("Label2"), "FM 94.3");
    CallPlayer("Next");
    EXPECT_EQ(Text("Label2"), "FM 89.3");
    CallPlayer("Previous");
    EXPECT_EQ(Text("Label2"), "FM 94.3");
    EXPECT_EQ(memory.LoadSlot(10), "105000000");
    EXPECT_EQ(SentWords().size(), 4u);

    ASSERT_EQ(announcements.seen.size(), 4u);
    const QVariantMap metadata = AsMap(announcements.seen[3]["Metadata"]);
    EXPECT_EQ(metadata["xesam:title"], "FM 94.3");
    EXPECT_EQ(metadata["mpris:trackid"].value<QDBusObjectPath>().path(),
              "/org/mirelkan/Radio/Station");
    // Only the metadata is sent, as the sound did not change.
    EXPECT_EQ(announcements.seen[3].size(), 1);

    // A recall of the station already tuned is sent again but changes nothing to announce.
    Key("BitBtn7").click();
    EXPECT_EQ(SentWords().size(), 5u);
    EXPECT_EQ(announcements.seen.size(), 4u);
}

TEST_F(RemoteControlTest, VolumeIsTheSoundOnOrOff) {
    // Anything above zero is sound on, even 1e-9, and zero or less is muted. The fifth setting
    // finds the sound already on, so it sends no word and announces nothing.
    const std::pair<double, bool> settings[] = {{0.0, true},  {0.5, false},  {-1.0, true},
                                                {1.0, false}, {1e-9, false}, {0.0, true}};
    for (const auto& [volume, muted] : settings) {
        EXPECT_EQ(Set("Volume", volume).type(), QDBusMessage::ReplyMessage);
        EXPECT_EQ(radio.Muted(), muted) << volume;
        EXPECT_EQ(Key("SpeedButton2").isChecked(), muted) << volume;
    }
    EXPECT_EQ(announcements.seen.size(), 5u);
    // In the order of the settings: muted 2, on 1, muted 2, on 1, unchanged 0, muted 2, which
    // makes 8.
    EXPECT_EQ(SentWords().size(), 2u + 1 + 2 + 1 + 2);
}

TEST_F(RemoteControlTest, CallsThatDoNotFitAreRefusedAndChangeNothing) {
    ExpectError(Set("Volume", std::numeric_limits<double>::quiet_NaN()), QDBusError::InvalidArgs);
    ExpectError(Set("Volume", "loud"), QDBusError::InvalidArgs);
    // An int is refused although 1 would be a proper volume: the type has to be double.
    ExpectError(Set("Volume", 1), QDBusError::InvalidArgs);
    ExpectError(Set("Rate", 2.0), QDBusError::InvalidArgs);
    // Rate can be written, but 1.0, the value it already has, is accepted where 2.0 is not.
    EXPECT_EQ(Set("Rate", 1.0).type(), QDBusMessage::ReplyMessage);
    ExpectError(Set("PlaybackStatus", "Paused"), QDBusError::PropertyReadOnly);
    ExpectError(Set("Loudness", 1.0), QDBusError::UnknownProperty);
    ExpectError(Call(MprisPath, Properties, "Get", {Player, "Loudness"}),
                QDBusError::UnknownProperty);
    ExpectError(Call(MprisPath, Properties, "GetAll", {"org.example.Nothing"}),
                QDBusError::UnknownInterface);
    ExpectError(Call(MprisPath, Properties, "Get", {Player}), QDBusError::InvalidArgs);
    ExpectError(Call(MprisPath, Player, "Next", {1}), QDBusError::InvalidArgs);
    ExpectError(Call(MprisPath, Player, "Rewind"), QDBusError::UnknownMethod);

    ExpectError(CallRadio("RecallPreset", {0}), QDBusError::InvalidArgs);
    ExpectError(CallRadio("RecallPreset", {9}), QDBusError::InvalidArgs);
    // Written as a difference because 2147483648 does not fit an int: the plain literal would have
    // a wider type, and the call would be refused for its type and not for its value.
    ExpectError(CallRadio("StorePreset", {-2147483647 - 1}), QDBusError::InvalidArgs);
    ExpectError(CallRadio("RecallPreset", {"1"}), QDBusError::InvalidArgs);
    // The type is right here, so this is refused for its value, unlike the two calls after it,
    // which have the wrong type.
    ExpectError(CallRadio("Step", {70'000}), QDBusError::InvalidArgs);
    ExpectError(CallRadio("Tune", {qlonglong{98'200'000}}), QDBusError::InvalidArgs);
    ExpectError(CallRadio("SetMuted", {1}), QDBusError::InvalidArgs);
    ExpectError(CallRadio("Scan"), QDBusError::UnknownMethod);

    EXPECT_TRUE(port.Events().empty());
    EXPECT_FALSE(radio.Muted());
    EXPECT_TRUE(announcements.seen.empty());
    EXPECT_TRUE(errors.shown.empty());
}

TEST_F(RemoteControlTest, FailureGoesBackToTheCallerAndOpensNoDialog) {
    BreakSlot(10);
    const QDBusMessage next = CallPlayer("Next");
    EXPECT_EQ(next.errorName(), RadioFailedError);
    EXPECT_EQ(next.errorMessage(), "Failed to set data for '10'");
    // The word went out before the save failed; the display follows.
    EXPECT_EQ(SentWords().size(), 1u);
    EXPECT_EQ(Text("Label2"), "FM 89.3");
    // The station did change, so it is announced even though the call that changed it failed.
    EXPECT_EQ(announcements.seen.size(), 1u);

    const QDBusMessage recall = CallRadio("RecallPreset", {5});
    EXPECT_EQ(recall.errorName(), RadioFailedError);
    // The conversion error gains a full stop on its way to the caller, as it does on its way to
    // the dialog below; the store's message above is passed on without one.
    EXPECT_EQ(recall.errorMessage(), "'' is not a valid integer value.");
    EXPECT_TRUE(errors.shown.empty());

    // The window's own keys still report to the dialog.
    Key("BitBtn9").click();
    // Exactly one: the two failures over the bus added nothing to the dialog's list.
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_EQ(errors.shown[0], "'' is not a valid integer value.");
}

// A burst sent without waiting: every call is answered, with what the delivery that carried its
// word gave. With slot 10 unwritable, every delivery's save fails, and with it every call it stood
// for, the replaced ones too: all of them fail, though far fewer words went out than calls.
TEST_F(RemoteControlTest, BurstIsAnsweredCallByCallAndAFailingSaveReachesEveryCallItStoodFor) {
    BreakSlot(10);
    std::vector<QDBusPendingCall> calls;
    for (int i = 0; i < 300; ++i) {
        QDBusMessage tune =
            QDBusMessage::createMethodCall(PanelBusName, RadioPath, RadioInterface, "Tune");
        // The frequencies run from 98.2 to 100.1 MHz and start over every 20 calls.
        tune << 98'200'000 + (i % 20) * 100'000;
        // Nothing is served while this loop runs, as the event loop only turns in the wait below;
        // that is what lets the calls pile up.
        calls.push_back(caller.asyncCall(tune));
    }
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return std::all_of(calls.begin(), calls.end(), [](auto& c) { return c.isFinished(); });
        },
        30'000));

    std::size_t failed = 0;
    for (const QDBusPendingCall& call : calls) {
        if (!call.isError()) continue;
        ++failed;
        EXPECT_EQ(call.error().name(), RadioFailedError);
        EXPECT_EQ(call.error().message(), "Failed to set data for '10'");
    }
    EXPECT_EQ(failed, calls.size());
    EXPECT_LT(SentWords().size(), calls.size());
    // The last call has i = 299, and 299 % 20 = 19, so it asks for 98.2 + 1.9 = 100.1 MHz. That
    // gives 100'100'000 / 50'000 = 2002, shown as 100.1 - 10.7 = 89.4.
    EXPECT_EQ(SentWords().back().Divider(), 2002);
    EXPECT_EQ(Text("Label2"), "FM 89.4");
    EXPECT_TRUE(errors.shown.empty());
}

// A burst of names for every key, with key 3's name unwritable: each key's name is written once,
// the latest; only calls for key 3 fail, with the save's own message, the latest among them, and
// no call for another key is told of it.
TEST_F(RemoteControlTest, BurstOfNamesWritesEachOnceAndAFailingSaveReachesOnlyItsOwnCalls) {
    // A directory in the place of key 3's name makes that one save fail; slot 3 itself stays
    // writable.
    std::filesystem::create_directories(memory.KeyDirectory() / "Names" / "3");
    std::vector<std::pair<int, QDBusPendingCall>> calls;
    for (int i = 0; i < 400; ++i) {
        QDBusMessage name =
            QDBusMessage::createMethodCall(PanelBusName, RadioPath, RadioInterface, "NamePreset");
        const int key = i % 8 + 1;
        name << key << QString("Station %1").arg(i);
        calls.emplace_back(key, caller.asyncCall(name));
    }
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return std::all_of(calls.begin(), calls.end(),
                               [](auto& c) { return c.second.isFinished(); });
        },
        30'000));

    for (const auto& [key, call] : calls) {
        if (!call.isError()) continue;
        EXPECT_EQ(key, 3);
        EXPECT_EQ(call.error().name(), RadioFailedError);
        EXPECT_EQ(call.error().message(), "Failed to set data for 'Names/3'");
    }
    // The loop above would also pass if no call had failed. Call 394 is the last one for key 3, as
    // 394 % 8 + 1 = 3, and it has to fail.
    EXPECT_TRUE(calls[394].second.isError());
    for (int key = 1; key <= 8; ++key) {
        if (key == 3) continue;
        // The last full round starts at 392 = 49 * 8, so key 1 ends with Station 392 and key 8
        // with Station 399.
        EXPECT_EQ(memory.LoadName(SlotOfPresetKey(key)),
                  "Station " + std::to_string(392 + key - 1));
    }
    EXPECT_TRUE(SentWords().empty());
    EXPECT_TRUE(errors.shown.empty());
}

TEST_F(RemoteControlTest, CommandLineCallsDriveTheRadioAndTheWindowFollows) {
    EXPECT_EQ(CallRadio("Tune", {98'200'000}).type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(Text("Label2"), "FM 87.5");
    EXPECT_EQ(Title(), "FM 87.5");
    CallRadio("Step", {-100'000});
    EXPECT_EQ(Text("Label4"), "98100000");
    CallRadio("StorePreset", {8});
    // Key 8 is kept in slot 0, not in slot 8.
    EXPECT_EQ(memory.LoadSlot(0), "98100000");
    CallRadio("RecallPreset", {3});
    EXPECT_EQ(Text("Label2"), "FM 94.3");
    CallRadio("SetMuted", {true});
    EXPECT_TRUE(Key("SpeedButton2").isChecked());
    // Tune, step and recall send one word each and muting sends two; the store sends none.
    EXPECT_EQ(SentWords().size(), 1u + 1 + 1 + 2);

    const QDBusMessage status = CallRadio("Status");
    // The signature is part of what callers rely on: text, int, bool and unsigned, in this order.
    // A change of type would break them even if the values still compared equal.
    EXPECT_EQ(status.signature(), "sibu");
    EXPECT_EQ(status.arguments(), (QList<QVariant>{"FM 94.3", 105'000'000, true, 1u}));
    EXPECT_EQ(memory.LoadSlot(10), "105000000");
    EXPECT_TRUE(errors.shown.empty());
}

TEST_F(RemoteControlTest, StationsAreExportedAndImportedAndTheWindowFollowsAtOnce) {
    ::setenv("XDG_CONFIG_HOME", directory.Path().c_str(), 1);
    // A comma and quotes in the name make the export quote the field and double the quotes inside
    // it.
    memory.SaveName(3, "Drei, \"3\"");
    const QDBusMessage exported = CallRadio("ExportStations");
    EXPECT_EQ(exported.signature(), "s");
    // Frequencies are given as displayed: slot 1 holds 100 MHz, so its row says 89.3. Keys without
    // a station get no row, and a station without a name ends in an empty field.
    EXPECT_EQ(exported.arguments().value(0).toString(),
              "key,MHz,name\r\n1,89.3,\r\n3,94.3,\"Drei, \"\"3\"\"\"\r\n");

    // Tunes to the station that the import is about to name, FM 87.5, so that the name label has
    // to change without another tune.
    CallRadio("Tune", {98'200'000});
    ASSERT_EQ(Text("Label10"), "");
    const QDBusMessage imported =
        CallRadio("ImportStations", {"key,MHz,name\r\n2,87.5,Nah\r\n8,107.95,Spät\r\n"});
    EXPECT_EQ(imported.type(), QDBusMessage::ReplyMessage) << imported.errorMessage().toStdString();
    EXPECT_EQ(Text("Label10"), "Nah");
    // The way back from displayed to stored: 87.5 + 10.7 = 98.2 for key 2 and 107.95 + 10.7 =
    // 118.65 for key 8, in slot 0.
    EXPECT_EQ(memory.LoadSlot(2), "98200000");
    EXPECT_EQ(memory.LoadSlot(0), "118650000");
    // An import replaces the whole list: keys missing from the table lose their station and their
    // name.
    EXPECT_EQ(memory.LoadSlot(1), "");
    EXPECT_EQ(memory.LoadName(3), "");
    std::ostringstream undo;
    // The presets as they were before the import are kept in this file, by displayed frequency in
    // hertz, with the names listed by frequency and not by key.
    undo << std::ifstream(directory.Path() / "mirelkan" / "presets-before-import.radio").rdbuf();
    EXPECT_EQ(undo.str(),
              "[Buttons]\n1=89300000\n3=94300000\n\n[Stations]\n"
              "94300000=Drei, \"3\"\n");

    // One bad row refuses the whole table; slot 2 below still holds what the first import put
    // there.
    ExpectError(CallRadio("ImportStations", {"key,MHz,name\r\n9,87.5,x\r\n"}),
                QDBusError::InvalidArgs);
    ExpectError(CallRadio("ImportStations", {7}), QDBusError::InvalidArgs);
    EXPECT_EQ(memory.LoadSlot(2), "98200000");
    EXPECT_TRUE(errors.shown.empty());
    ::unsetenv("XDG_CONFIG_HOME");
}

// Calls sent without waiting are served in the order sent, questions with them: each Status tells
// what the calls before it did, and PlayPause turns over the state the call before it left.
TEST_F(RemoteControlTest, CallsSentWithoutWaitingAreServedAndAnsweredInOrder) {
    const auto send = [this](const QString& path, const QString& interface, const char* member,
                             const QList<QVariant>& arguments = {}) {
        QDBusMessage call = QDBusMessage::createMethodCall(PanelBusName, path, interface, member);
        call.setArguments(arguments);
        return caller.asyncCall(call);
    };
    // A braced list is evaluated from left to right, so the calls really are sent in the order
    // written.
    std::vector<QDBusPendingCall> calls{
        send(RadioPath, RadioInterface, "Tune", {98'300'000}),
        send(RadioPath, RadioInterface, "Status"),
        send(MprisPath, Player, "PlayPause"),
        send(RadioPath, RadioInterface, "Status"),
        send(RadioPath, RadioInterface, "SetMuted", {false}),
        send(MprisPath, Player, "PlayPause"),
        send(RadioPath, RadioInterface, "Status"),
    };
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return std::all_of(calls.begin(), calls.end(), [](auto& c) { return c.isFinished(); });
        },
        10'000));

    for (const QDBusPendingCall& call : calls) EXPECT_FALSE(call.isError());
    // The states in turn: sound on after Tune, muted by the first PlayPause, on again by SetMuted,
    // muted by the second PlayPause. Without the SetMuted between them the last Status would tell
    // false.
    EXPECT_EQ(calls[1].reply().arguments(), (QList<QVariant>{"FM 87.6", 98'300'000, false, 1u}));
    EXPECT_EQ(calls[3].reply().arguments(), (QList<QVariant>{"FM 87.6", 98'300'000, true, 1u}));
    EXPECT_EQ(calls[6].reply().arguments(), (QList<QVariant>{"FM 87.6", 98'300'000, true, 1u}));
}

TEST_F(RemoteControlTest, StoreDisarmsMemory) {
    // Arms memory by the window's key, while the store comes over the bus: both act on the same
    // state, and the key has to follow.
    Key("SpeedButton1").click();
    CallRadio("StorePreset", {5});
    EXPECT_FALSE(Key("SpeedButton1").isChecked());
    EXPECT_EQ(memory.LoadSlot(5), "115700000");
    EXPECT_TRUE(port.Events().empty());
}

TEST_F(RemoteControlTest, RaiseShowsTheWindowAgain) {
    form->showMinimized();
    // The minimized window still serves calls.
    CallPlayer("Next");
    EXPECT_EQ(Call(MprisPath, Root, "Raise").type(), QDBusMessage::ReplyMessage);
    EXPECT_TRUE(form->isVisible());
    // This is the check that tells: Qt counts a minimized window as visible too.
    EXPECT_FALSE(form->isMinimized());
}

TEST_F(RemoteControlTest, QuitClosesTheWindowWhichMutesTheTuner) {
    EXPECT_EQ(Call(MprisPath, Root, "Quit").type(), QDBusMessage::ReplyMessage);
    EXPECT_FALSE(form->isVisible());
    // Closing sends a single word with the sound off, not the two of the MUTE key.
    ASSERT_EQ(SentWords().size(), 1u);
    EXPECT_EQ(SentWords()[0].SoundBit(), '0');
    EXPECT_EQ(memory.LoadSlot(10), "115700000");
}

TEST_F(RemoteControlTest, QuitWhoseSaveFailsTellsTheCallerAndStillCloses) {
    BreakSlot(10);
    // The reply has to reach the caller although the window closes during the call, and it carries
    // the failure of the save that closing makes.
    const QDBusMessage quit = Call(MprisPath, Root, "Quit");
    EXPECT_EQ(quit.errorName(), RadioFailedError);
    EXPECT_EQ(quit.errorMessage(), "Failed to set data for '10'");
    EXPECT_TRUE(errors.shown.empty());
    EXPECT_FALSE(form->isVisible());
    ASSERT_EQ(SentWords().size(), 1u);
    EXPECT_EQ(SentWords()[0].SoundBit(), '0');
}

// The keyboard's media keys, with the window active, do what the bus's calls do.
TEST_F(RemoteControlTest, MediaKeysPlayPauseAndGoThroughThePresets) {
    QApplication::setActiveWindow(form.get());
    // Without the wait the keys could be sent before the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    const auto press = [&](Qt::Key key) {
        // Media keys have no text; keyClick would insist on one.
        QTest::sendKeyEvent(QTest::Click, form.get(), key, QString(), Qt::NoModifier);
        QCoreApplication::processEvents();
    };

    press(Qt::Key_MediaNext);
    EXPECT_EQ(Text("Label2"), "FM 89.3");
    press(Qt::Key_MediaNext);
    press(Qt::Key_MediaPrevious);
    EXPECT_EQ(Text("Label2"), "FM 89.3");
    EXPECT_EQ(SentWords().size(), 3u);

    // Each row starts from the state the row before it left, beginning with the sound on. The
    // keyboard's play key turns the state over, unlike Play on the bus, which only ever turns the
    // sound on; pause and stop only mute, so the second pause changes nothing.
    const std::pair<Qt::Key, bool> keys[] = {
        {Qt::Key_MediaTogglePlayPause, true},
        {Qt::Key_MediaTogglePlayPause, false},
        {Qt::Key_MediaPlay, true},
        {Qt::Key_MediaPlay, false},
        {Qt::Key_VolumeMute, true},
        {Qt::Key_VolumeMute, false},
        {Qt::Key_MediaPause, true},
        {Qt::Key_MediaPause, true},
        {Qt::Key_VolumeMute, false},
        {Qt::Key_MediaStop, true},
    };
    for (const auto& [key, muted] : keys) {
        press(key);
        EXPECT_EQ(Key("SpeedButton2").isChecked(), muted)
            << QKeySequence(key).toString().toStdString();
        EXPECT_EQ(radio.Muted(), muted);
    }
    EXPECT_EQ(Get(Player, "PlaybackStatus"), "Paused");
    EXPECT_TRUE(errors.shown.empty());

    // A failing media key is the window's own: its error goes to the dialog.
    BreakSlot(1);
    BreakSlot(3);
    // Key 5 is left as the only preset that can be recalled, and slot 10 then refuses the save.
    // The single error expected is that of slot 10, so the unreadable presets 1 and 3 are passed
    // over without one.
    memory.SaveSlot(5, "90000000");
    BreakSlot(10);
    press(Qt::Key_MediaNext);
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_EQ(errors.shown[0], "Failed to set data for '10'");
}

TEST_F(RemoteControlTest, NightFaceIsSwitchedAndToldAndWrongArgumentsChangeNothing) {
    EXPECT_EQ(CallRadio("Night").arguments(), QVariantList{false});
    EXPECT_EQ(CallRadio("SetNight", {true}).type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(FaceOf(*form), PanelFace::Night);
    EXPECT_EQ(CallRadio("Night").arguments(), QVariantList{true});
    EXPECT_EQ(memory.LoadValue("Night"), "1");

    // 19:00 to 07:00, at noon by the fixture's clock.
    EXPECT_EQ(CallRadio("SetNightWindow", {1140, 420}).type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(FaceOf(*form), PanelFace::Day);
    EXPECT_EQ(memory.LoadValue("NightAuto"), "19:00 07:00");

    // In turn: a window of no length, a start below 0, an end past 1439, the last minute of the
    // day, a missing end, and a text in place of a number.
    for (const QList<QVariant>& arguments :
         {QList<QVariant>{1140, 1140}, {-1, 420}, {1140, 1440}, {1140}, {QString("19:00"), 420}})
        ExpectError(CallRadio("SetNightWindow", arguments), QDBusError::InvalidArgs);
    ExpectError(CallRadio("SetNight", {1}), QDBusError::InvalidArgs);
    EXPECT_EQ(memory.LoadValue("NightAuto"), "19:00 07:00");
    EXPECT_EQ(CallRadio("SetNight", {false}).type(), QDBusMessage::ReplyMessage);
    // Setting the face by hand also ends the automatic switching, so the stored window is emptied.
    EXPECT_EQ(memory.LoadValue("NightAuto"), "");
    EXPECT_TRUE(port.Written().empty());
}

}  // namespace
}  // namespace mirelkan::testing

#include "remote_control_test.moc"
