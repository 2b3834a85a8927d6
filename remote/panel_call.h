#pragma once

#include <QDBusMessage>
#include <QString>

namespace mirelkan {

// Calls a method of the running panel over the session bus and waits for its answer, which is an
// error message when no panel runs (ServiceUnknown) or there is no session bus. Never starts a
// panel to take the call.
QDBusMessage CallPanel(const QString& path, const QString& interface, const QString& member,
                       const QList<QVariant>& arguments = {});

// Whether the answer says that no panel holds the name.
bool NoPanelAnswered(const QDBusMessage& answer);

}  // namespace mirelkan
