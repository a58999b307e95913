#pragma once

#include "options/OptionsPanel.h"

namespace ember {

class ServerReply;
class ServerRequest;

/// Moves a game between devices: shows this one's retrieval code, and fetches the game of another's.
class TransferListPanel : public OptionsPanel {
public:
    using OptionsPanel::OptionsPanel;

    void ShowUI() override { SlideListIn(); }
    void OnVerify();

private:
    void Build() override;
    void Start() override;
    ServerRequest RequestForTypedCode() const;
    void OnVerifySuccess();
    void Retrieve();
    static void OnRetrieveSuccess(const ServerReply& reply);

    Label* retrievalCodeText = nullptr;
    InputField* retrievalCodeInput = nullptr;
};

}  // namespace ember
