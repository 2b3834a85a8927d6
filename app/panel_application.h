#pragma once

#include <QApplication>
#include <QString>
#include <functional>
#include <memory>

namespace mirelkan {

// The panel's application object, on the display. Qt aborts a program whose display it cannot
// open, after a screenful of advice about reinstalling; an autostart that races the display
// server meets that. Here the program says so in one line on standard error and ends with
// status 1 instead; when the display is there but the platform fails otherwise (a plugin
// missing), the line gives Qt's own reason; beforeEnding runs first (it mutes a tuner that the
// start has set playing). Qt's other messages while it starts pass on as ever.
std::unique_ptr<QApplication> OpenPanelApplication(int& argc, char** argv, const QString& program,
                                                   std::function<void()> beforeEnding);

}  // namespace mirelkan
