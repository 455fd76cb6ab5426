/*
 * Takes a period, a situation indicator and a destination from the user and writes the NCONT file.
 * The run reads its dates from the two date boxes; an entry picked in the period list merely fills
 * them. A run goes from the date check to the choice of path, then to GeraNcont on the shared
 * connection, and ends with the delivery to that path.
 */
#include "frmNCONT.h"

#include "GeraNcont.h"
#include "core/banco/ErroBanco.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/Mensagens.h"
#include "core/programa/EstadoPrograma.h"
#include "declarations/arquivo/EntregaArquivo.h"
#include "declarations/arquivo/Relogio.h"
#include "declarations/comum/CamposDeclaracao.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

frmNCONT::frmNCONT(QWidget* parent) : FormularioDialogo(parent)
{
    setObjectName(u"frmNCONT"_s);
    setWindowTitle(u"NCONT"_s);
    cboPeriodo = Nomeado(new QComboBox, u"cboPeriodo"_s);
    cboIndicadorSituacao = Nomeado(new QComboBox, u"cboIndicadorSituacao"_s);
    txtDataIni = Nomeado(new QLineEdit, u"txtDataIni"_s);
    txtDataFim = Nomeado(new QLineEdit, u"txtDataFim"_s);
    cmdGerar = Nomeado(new QPushButton(u"Gerar NCONT"_s), u"cmdGerar"_s);
    auto* definicoes = new QGroupBox(u"Definições"_s);
    auto* campos = new QFormLayout(definicoes);
    campos->addRow(u"Período"_s, cboPeriodo);
    campos->addRow(u"Indicador de situação especial"_s, cboIndicadorSituacao);
    campos->addRow(u"Data Inicial"_s, txtDataIni);
    campos->addRow(u"Data Final"_s, txtDataFim);
    // A layout set on the dialog makes it the Qt parent of the group box and the button, so they
    // are destroyed with it and need no delete.
    auto* coluna = new QVBoxLayout(this);
    coluna->addWidget(definicoes);
    coluna->addWidget(cmdGerar);
    PreparaCaixaData(txtDataIni, u"Data Inicial"_s);
    PreparaCaixaData(txtDataFim, u"Data Final"_s);
    // activated follows a choice made by the user, not an index set by code, so a programmatic
    // change leaves the dates alone.
    connect(cboPeriodo, &QComboBox::activated, this, &frmNCONT::escolhePeriodo);
    connect(cmdGerar, &QPushButton::clicked, this, &frmNCONT::gera);
}

void frmNCONT::escolhePeriodo(int indice)
{
    // Day and month of both ends, with the year still to be appended: row 0 is the whole year,
    // rows 1 to 4 its quarters. During 2024, index 2 gives 01/04/2023 to 30/06/2023.
    static const char* const periodos[][2] = {{"01/01/", "31/12/"},
                                              {"01/01/", "31/03/"},
                                              {"01/04/", "30/06/"},
                                              {"01/07/", "30/09/"},
                                              {"01/10/", "31/12/"}};
    if (indice < 0 || indice > 4)
        return;
    const QString ano = QString::number(AgoraDeclaracoes().date().year() - 1);
    txtDataIni->setText(QString::fromLatin1(periodos[indice][0]) + ano);
    txtDataFim->setText(QString::fromLatin1(periodos[indice][1]) + ano);
}

void frmNCONT::gera()
{
    const std::optional<PeriodoDeclaracao> periodo = LePeriodo(txtDataIni, txtDataFim);
    if (!periodo) {
        Mensagem(u"Coloque em \"Data Inicial\" e \"Data Final\" as datas do período."_s);
        txtDataIni->setFocus();
        return;
    }
    // The path is asked before the database is read, so an empty answer ends the run with nothing
    // generated.
    const QString caminho = PedeCaminhoDeclaracao(u"SPED.txt"_s);
    if (caminho.isEmpty())
        return;
    try {
        const EscritorArquivo arquivo = GeraNcont(
            ConexaoBanco, {CodEmpresaAtual, periodo->inicio, periodo->fim,
                           cboIndicadorSituacao->currentText().left(1), AgoraDeclaracoes().date()});
        // A false delivery ends here without the success message below.
        if (!EntregaDeclaracao(arquivo, caminho))
            return;
    } catch (const ErroBanco& e) {
        Mensagem(u"O arquivo não foi gerado:\n"_s + e.descricao(), BotoesMensagem::Ok,
                 IconeMensagem::Critico);
        return;
    }
    Mensagem(u"Registro Gerado. Esse arquivo está localizado em: "_s + caminho, BotoesMensagem::Ok,
             IconeMensagem::Informacao, u"Gerado"_s);
}
