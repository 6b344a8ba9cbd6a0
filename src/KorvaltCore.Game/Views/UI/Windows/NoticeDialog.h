#pragma once

#include "KorvaltCore.Game/Views/UI/Windows/UIDialogWindow.h"

namespace KorvaltCore::Game {

/// A line or two for the player, closed with its one button.
class NoticeDialog final : public UIDialogWindow {
public:
    void Describe(Fields& fields) override;

    void SetMessage(std::string_view text);
    Text* txtMessage() const { return _txtMessage; }

private:
    Ref<Text> _txtMessage;
};

}
