#pragma once

#include <QString>
#include <string_view>

namespace mirelkan {

// What the error dialog says for an error's message: a full stop is added unless the message
// already ends in "." or in a character that sorts before it, such as a closing quote.
QString ErrorDialogText(std::string_view message);

// A text as the dialog shows it. One too long or of too many lines, such as a message that
// repeats a stored text, keeps its start, "…" and its end, and stays a few lines high.
QString ElidedDialogText(const QString& text);

// Where the window's handlers send the errors they catch.
class ErrorReporter {
public:
    virtual ~ErrorReporter() = default;
    virtual void ShowError(const QString& text) = 0;
};

// The modal message box with the error icon and one OK button, captioned with the program's title.
// The text is shown elided and as plain text, whatever it holds: markup in a message is data from
// outside and is never rendered. Over the car face it is a sheet of the face instead of a desktop's
// box (DressForTheCarFace), closed by a tap anywhere on it.
class ErrorDialog final : public ErrorReporter {
public:
    void OverTheCarFace(bool over) { overTheCarFace_ = over; }

    void ShowError(const QString& text) override;

private:
    bool overTheCarFace_ = false;
};

}  // namespace mirelkan
