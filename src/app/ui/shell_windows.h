#pragma once
// The windows the main window opens, each supplied by its own subsystem. A window that is
// not supplied yet leaves its button (or menu entry) disabled, with a tooltip that says so.

#include <functional>

class QWidget;

namespace lurpa::ui {

struct ShellWindows {
    // Creates a window that opens as the frame's maximised child window.
    using ChildWindow = std::function<QWidget*()>;
    // Creates the window over parent, shows it modally and destroys it when it returns.
    using ModalWindow = std::function<void(QWidget* parent)>;

    ChildWindow gerarTxt;              // TFrmGeraOrdix
    ChildWindow anexos;                // TfrmAnxGO
    ModalWindow configuracoes;         // TFrmConfig
    ModalWindow acertoSeqContabil;     // TFrmNumContabil
    ModalWindow complementoLrf;        // TFrmDCL
    ModalWindow cadastroDivida;        // TFrmDIC
    ModalWindow movimentacaoDivida;    // TFrmDicDetalhe
};

}  // namespace lurpa::ui
