#pragma once

#include <QAction>
#include <QList>
#include <QString>
#include <functional>

class QComboBox;
class QLineEdit;
class QToolBar;
class QWidget;

// The tool bar the registers share: "Novo" (a two-state button), "Excluir", "Salvar", "Cancelar"
// and "Pesquisar", which no register handles. Each action carries the button's name.
struct BarraCadastro {
    explicit BarraCadastro(QWidget* dono);

    QToolBar* tlbMenu;
    QAction* novo;
    QAction* excluir;
    QAction* salvar;
    QAction* cancelar;
    QAction* pesquisar;

    // "Novo" shown pressed or released without running its action.
    void mostraNovo(bool pressionado);
    // "Excluir", "Salvar" and "Cancelar" together: on while a record is shown.
    void habilitaRegistro(bool habilitados);
    // The register's handlers of "Novo", "Salvar", "Excluir" and "Cancelar"; "Cancelar" asks
    // first when the user typed what is not saved (PodeFechar).
    template <class Janela>
    void liga(Janela* janela, void (Janela::*aoNovo)(bool), void (Janela::*aoSalvar)(),
              void (Janela::*aoExcluir)(), void (Janela::*aoCancelar)())
    {
        QObject::connect(novo, &QAction::toggled, janela, aoNovo);
        QObject::connect(salvar, &QAction::triggered, janela, aoSalvar);
        QObject::connect(excluir, &QAction::triggered, janela, aoExcluir);
        ligaCancelar(janela, [janela, aoCancelar] { (janela->*aoCancelar)(); });
    }
    void ligaCancelar(QWidget* janela, std::function<void()> aoCancelar);
};

// Light yellow while a record is new or loaded, the window colour when the register is empty.
void DestacaCaixas(const QList<QLineEdit*>& caixas, bool destacadas);
void DestacaListas(const QList<QComboBox*>& listas, bool destacadas);

// Leading and trailing blanks leave the box when it loses the focus.
void AparaAoSairDoFoco(QLineEdit* caixa);

// The help page of a register's subject ("Clientes e fornecedores"): the help-video window when
// the local page exists, otherwise the video's address in the user's browser.
void MostraAjudaCadastro(const QString& assunto);

// The message of a removal refused because rows still point to the record.
void AvisaRegistroEmUso();
