#pragma once

#include <QDBusAbstractAdaptor>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QStringList>
#include <QVariantMap>

namespace mirelkan {

// org.freedesktop.DBus.Properties for the properties (Q_PROPERTY) of the other adaptors of its
// object, found by their interface names.
//
// Qt answers this interface itself for an object that leaves it alone, but its answers are not
// the ones callers of the panel rely on (measured with Qt 6.4): a Set of a double property with
// an integer is converted and taken, one with a string answered Qt's own InternalError, where
// InvalidArgs is due; a property's setter runs without the call's context, so it cannot refuse a
// value (a volume that is not a number, a rate other than 1.0); and a Get with one argument is
// answered UnknownMethod. Qt takes every call of an interface that an adaptor declares to that
// adaptor, so this one takes Get and GetAll as well.
class BusProperties final : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.DBus.Properties")
    // Qt describes this interface in every object's introspection already.
    Q_CLASSINFO("D-Bus Introspection", "")

public:
    // object: whose adaptors' properties these are; context: the object's calls.
    BusProperties(QObject& object, const QDBusContext& context);

public slots:
    QDBusVariant Get(const QString& interface, const QString& name);
    void Get(const QDBusMessage&);
    QVariantMap GetAll(const QString& interface);
    void GetAll(const QDBusMessage&);
    // The value must be of the property's own type; its setter may still refuse it.
    void Set(const QString& interface, const QString& name, const QDBusVariant& value);
    void Set(const QDBusMessage&);

signals:
    void PropertiesChanged(const QString& interface, const QVariantMap& changed,
                           const QStringList& invalidated);

private:
    // The adaptor of that interface; null, with UnknownInterface sent, when there is none.
    QObject* Adaptor(const QString& interface) const;
    // The property's index in the adaptor; -1, with UnknownProperty sent, when it has none.
    int Property(const QObject& adaptor, const QString& interface, const QString& name) const;

    const QDBusContext& context_;
};

}  // namespace mirelkan
