#pragma once

#include <QObject>
#include <functional>

namespace mirelkan {

// Hears logind announce, on the system bus, that the system has resumed from suspend or
// hibernation (PrepareForSleep(false) from org.freedesktop.login1). Without a system bus, or
// without logind, it hears nothing and the panel runs as before.
class ResumeWatch final : public QObject {
    Q_OBJECT
public:
    explicit ResumeWatch(std::function<void()> resumed);

private slots:
    void PrepareForSleep(bool sleeping);

private:
    std::function<void()> resumed_;
};

}  // namespace mirelkan
