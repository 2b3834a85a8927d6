#pragma once

#include <QString>
#include <string_view>

namespace mirelkan {

// What the error dialog says for an error's message: a full stop is added unless the message
// already ends in "." or in a character that sorts before it, such as a closing quote.
QString ErrorDialogText(std::string_view message);

// Where the window's handlers send the errors they catch.
class ErrorReporter {
public:
    virtual ~ErrorReporter() = default;
    virtual void ShowError(const QString& text) = 0;
};

// The modal message box with the error icon and one OK button, captioned with the program's title.
class ErrorDialog final : public ErrorReporter {
public:
    void ShowError(const QString& text) override;
};

}  // namespace mirelkan
