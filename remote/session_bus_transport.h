#pragma once

#include <optional>

#include "command/command_transport.h"

struct DBusConnection;

namespace mirelkan {

// The command line's way to the running panel on Linux: calls of org.mirelkan.Radio on the
// session bus, made with libdbus alone so that a command word loads neither Qt nor the window's
// libraries. Without a session bus, or with nobody holding the panel's name, there is no panel;
// none is ever started to take the call.
class SessionBusTransport final : public PanelTransport {
public:
    SessionBusTransport() = default;
    ~SessionBusTransport() override;
    SessionBusTransport(const SessionBusTransport&) = delete;
    SessionBusTransport& operator=(const SessionBusTransport&) = delete;

    std::optional<CommandOutcome> Ask(const RadioCommand& command) override;

private:
    DBusConnection* bus_ = nullptr;
};

}  // namespace mirelkan
