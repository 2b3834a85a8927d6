/*
 * Raises real signals in the test process and waits for them to come out as the Received signal.
 * TerminationSignals has to be constructed before the raise, because the default action of SIGTERM
 * or SIGINT would end the test program.
 */
#include <QTest>
#include <csignal>

#include "panel/termination_signals.h"
#include "tests/panel/panel_fixture.h"

namespace mirelkan::testing {
namespace {

using TerminationSignalsTest = PanelTest;

// A signal caught before anyone listens is still delivered once the event loop runs.
TEST_F(TerminationSignalsTest, TermClosesTheWindowWhichMutesTheTuner) {
    TerminationSignals termination;
    std::raise(SIGTERM);
    Open();
    // Drops whatever opening put on the port, so the single muted word counted below comes from
    // the close.
    port.Clear();
    QObject::connect(&termination, &TerminationSignals::Received, form.get(), &QWidget::close);

    EXPECT_TRUE(QTest::qWaitFor([this] { return !form->isVisible(); }));
    ASSERT_EQ(SentWords().size(), 1u);
    EXPECT_EQ(SentWords()[0].SoundBit(), '0');
}

TEST_F(TerminationSignalsTest, InterruptIsTreatedAsTermination) {
    TerminationSignals termination;
    int received = 0;
    QObject::connect(&termination, &TerminationSignals::Received, [&received] { ++received; });
    std::raise(SIGINT);

    EXPECT_TRUE(QTest::qWaitFor([&received] { return received == 1; }));
}

}  // namespace
}  // namespace mirelkan::testing
