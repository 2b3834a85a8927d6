#pragma once

#include <QDBusAbstractAdaptor>
#include <QDBusContext>
#include <QDBusMessage>
#include <QStringList>
#include <functional>

#include "front/program_title.h"

namespace mirelkan {

class RemoteErrors;

// MPRIS's org.mpris.MediaPlayer2: the player as an application, which can be raised and quit.
class MprisRoot final : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
    Q_PROPERTY(bool CanQuit READ Yes)
    Q_PROPERTY(bool CanRaise READ Yes)
    Q_PROPERTY(bool HasTrackList READ No)
    Q_PROPERTY(QString Identity READ Identity)
    Q_PROPERTY(QString DesktopEntry READ DesktopEntry)
    Q_PROPERTY(QStringList SupportedUriSchemes READ None)
    Q_PROPERTY(QStringList SupportedMimeTypes READ None)

public:
    // quit: closes the panel as a termination signal does.
    MprisRoot(QObject& object, const QDBusContext& context, RemoteErrors& windowErrors,
              std::function<void()> quit);

    // What Raise does: show the window. Until it is given, Raise does nothing.
    void SetRaise(std::function<void()> raise) { raise_ = std::move(raise); }

    bool Yes() const { return true; }
    bool No() const { return false; }
    QString Identity() const { return QString::fromLatin1(ProgramTitle); }
    QString DesktopEntry() const { return QStringLiteral("mirelkan"); }
    QStringList None() const { return {}; }

public slots:
    // Each takes the call, to refuse any arguments given.
    void Raise(const QDBusMessage&);
    void Quit(const QDBusMessage&);

private:
    const QDBusContext& context_;
    RemoteErrors& windowErrors_;
    std::function<void()> quit_;
    std::function<void()> raise_;
};

}  // namespace mirelkan
