/*
 * An inotify queue gathers events from construction on, and Saves drains it into a running total,
 * never reset between calls.
 */
#include "tests/usb/save_count.h"

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace mirelkan::testing {

SaveCount::SaveCount(const std::vector<std::filesystem::path>& directories)
    : watch_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    for (const std::filesystem::path& directory : directories)
        EXPECT_GE(inotify_add_watch(watch_, directory.c_str(), IN_MOVED_TO | IN_DELETE), 0);
}

SaveCount::~SaveCount() { ::close(watch_); }

int SaveCount::Saves() {
    alignas(inotify_event) char events[64 * 1024];
    // Non-blocking, so read returns -1 once the queue is empty, which ends the loop.
    for (ssize_t got; (got = ::read(watch_, events, sizeof events)) > 0;)
        for (char* at = events; at < events + got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            ++saves_;
            // Records vary in length: len covers the padded name after the fixed header.
            at += sizeof(inotify_event) + event->len;
        }
    return saves_;
}

}  // namespace mirelkan::testing
