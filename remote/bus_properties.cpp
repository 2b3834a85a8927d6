/*
 * Answers property calls through Qt's meta-objects: Adaptor finds the sibling whose class info
 * carries the interface name, Property finds the index in it, and the value is read or written by
 * that index. Both helpers send the error reply themselves, so their callers just return; Qt
 * ignores a slot's return value once an error has been sent.
 */
#include "remote/bus_properties.h"

#include <QMetaProperty>

#include "remote/bus_answer.h"

namespace mirelkan {

namespace {

const char InterfaceInfo[] = "D-Bus Interface";

}  // namespace

// Becoming a child of object is what lets Adaptor reach the other adaptors through parent(). The
// context is kept by reference and must live as long as calls can arrive.
BusProperties::BusProperties(QObject& object, const QDBusContext& context)
    : QDBusAbstractAdaptor(&object), context_(context) {}

QObject* BusProperties::Adaptor(const QString& interface) const {
    for (QObject* child : parent()->children()) {
        const QMetaObject* type = child->metaObject();
        const int info = type->indexOfClassInfo(InterfaceInfo);
        // The cast passes over children that are no adaptors, and info is -1 for a class without
        // the entry. This adaptor leaves itself out, so its own interface name ends in
        // UnknownInterface.
        if (child != this && qobject_cast<QDBusAbstractAdaptor*>(child) != nullptr && info >= 0 &&
            interface == QLatin1String(type->classInfo(info).value()))
            return child;
    }
    context_.sendErrorReply(QDBusError::UnknownInterface,
                            QStringLiteral("no interface %1").arg(interface));
    return nullptr;
}

int BusProperties::Property(const QObject& adaptor, const QString& interface,
                            const QString& name) const {
    const QMetaObject* type = adaptor.metaObject();
    const int index = type->indexOfProperty(name.toUtf8().constData());
    // Lower indexes belong to inherited properties: objectName has index 0 and is refused like an
    // unknown name, whose index is -1.
    if (index >= QDBusAbstractAdaptor::staticMetaObject.propertyCount()) return index;
    context_.sendErrorReply(QDBusError::UnknownProperty,
                            QStringLiteral("no property %1.%2").arg(interface, name));
    return -1;
}

QDBusVariant BusProperties::Get(const QString& interface, const QString& name) {
    const QObject* adaptor = Adaptor(interface);
    if (adaptor == nullptr) return {};
    const int index = Property(*adaptor, interface, name);
    if (index < 0) return {};
    return QDBusVariant(adaptor->metaObject()->property(index).read(adaptor));
}

void BusProperties::Get(const QDBusMessage&) { ArgumentsRefused(context_, "ss"); }

QVariantMap BusProperties::GetAll(const QString& interface) {
    const QObject* adaptor = Adaptor(interface);
    if (adaptor == nullptr) return {};
    const QMetaObject* type = adaptor->metaObject();
    QVariantMap values;
    // Starts past the inherited properties, as Property does, so objectName stays out of the
    // answer.
    for (int index = QDBusAbstractAdaptor::staticMetaObject.propertyCount();
         index < type->propertyCount(); ++index)
        values.insert(type->property(index).name(), type->property(index).read(adaptor));
    return values;
}

void BusProperties::GetAll(const QDBusMessage&) { ArgumentsRefused(context_, "s"); }

void BusProperties::Set(const QString& interface, const QString& name, const QDBusVariant& value) {
    QObject* adaptor = Adaptor(interface);
    if (adaptor == nullptr) return;
    const int index = Property(*adaptor, interface, name);
    if (index < 0) return;
    const QMetaProperty property = adaptor->metaObject()->property(index);
    // Comes before the type check: a read-only property answers PropertyReadOnly whatever the
    // value's type.
    if (!property.isWritable()) {
        context_.sendErrorReply(QDBusError::PropertyReadOnly,
                                QStringLiteral("%1.%2 is read-only").arg(interface, name));
    } else if (value.variant().metaType() != property.metaType()) {
        // Types are compared without conversion, which write() would otherwise try. For a double
        // property the integer 1 is refused and 1.0 goes on to the setter.
        context_.sendErrorReply(QDBusError::InvalidArgs,
                                QStringLiteral("%1.%2 is a %3, not a %4")
                                    .arg(interface, name, property.metaType().name(),
                                         value.variant().metaType().name()));
    } else {
        // A setter that refuses the value sends its own error through the object's context, which
        // still holds this call.
        property.write(adaptor, value.variant());
    }
}

void BusProperties::Set(const QDBusMessage&) { ArgumentsRefused(context_, "ssv"); }

}  // namespace mirelkan
