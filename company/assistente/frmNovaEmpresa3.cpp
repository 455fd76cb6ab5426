/*
 * Runs the wizard's partners page, where partners gather in a visible list and reach the draft
 * only when confere accepts them. Removing a partner is different: it takes the partner's holdings
 * out of the draft at once.
 */
#include "AssistenteNovaEmpresa.h"
#include "PaginasTervano.h"
#include "company/comum/Campos.h"
#include "core/programa/Centavos.h"
#include "core/programa/mod_Inicializacao.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QTreeWidget>

frmNovaEmpresa3::frmNovaEmpresa3(Programa programa)
    : PaginaAssistente(IdentidadeDaPagina(programa, PapelPagina::Socios)), campos(this),
      cmdSocios_IncluirSocio(
          Botao(QStringLiteral("cmdSocios_IncluirSocio"), QStringLiteral("&Incluir sócio >>"))),
      cmdSocios_RemoverSocio(
          Botao(QStringLiteral("cmdSocios_RemoverSocio"), QStringLiteral("Re&mover sócio"))),
      cmdRetornar(botao(QStringLiteral("cmdRetornar"), QStringLiteral("<< &Retornar"),
                        int(BotaoAssistente::Retornar))),
      cmdAvancar(botao(QStringLiteral("cmdAvancar"), QStringLiteral("&Avançar >>"),
                       int(BotaoAssistente::Avancar)))
{
    // The cast needs the page to have a box layout already when this body runs; campos, built on
    // the page in the initializer list, comes before it.
    static_cast<QBoxLayout*>(layout())->addLayout(
        LinhaBotoes({cmdSocios_IncluirSocio, cmdSocios_RemoverSocio, cmdRetornar, cmdAvancar}));
    const bool lucro = ProgramaLucroPresumido(programa);
    connect(cmdSocios_IncluirSocio, &QPushButton::clicked, this,
            [this, lucro] { IncluiSocio(campos, QStringLiteral("0"), lucro); });
    connect(cmdSocios_RemoverSocio, &QPushButton::clicked, this,
            &frmNovaEmpresa3::cmdSocios_RemoverSocio_Click);
    connect(campos.lista, &QTreeWidget::itemDoubleClicked, this,
            [this] { DevolveSocioAosCampos(campos); });
}

void frmNovaEmpresa3::aoMostrar()
{
    PreencheListasSocio(campos.estado, campos.funcao);
}

void frmNovaEmpresa3::cmdSocios_RemoverSocio_Click()
{
    QTreeWidgetItem* item = SocioARemover(campos.lista);
    if (!item)
        return;
    // The partner's holdings go with the partner (the presumed-profit wizard takes none).
    const QString cpf = item->text(1);
    // Holdings are matched by the CPF text in column 1, so two holdings with that same text both
    // go. The CPF is copied out before the item is deleted.
    rascunho().participacoes.removeIf(
        [&cpf](const ParticipacaoNovaEmpresa& p) { return p.cpfSocio == cpf; });
    // Deleting the item also takes it out of the tree widget.
    delete item;
}

bool frmNovaEmpresa3::confere()
{
    QString capital = rascunho().classificacao.capital;
    // The list is checked against the company's capital, converted from the typed text to
    // Centavos. A refusal returns before the assignment below, so the partners accepted earlier
    // stay in the draft.
    if (!ConfereListaSocios(campos.lista, Centavos(ConverteValor(capital, QStringLiteral("capital"),
                                                                 QStringLiteral(" da empresa")))))
        return false;
    rascunho().socios = SociosDaLista(campos.lista);
    return true;
}
