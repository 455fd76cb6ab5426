/*
 * Edits the shares that the company's partners hold in other companies. The list on the window is
 * the working copy: aoCarregar fills it from participacoes, the include and remove buttons change
 * only the list, and cmdSalvar_Click replaces the company's stored rows with what the list shows.
 * The values therefore travel as text in the list's columns, whose order loading, including and
 * saving must share.
 */
#include "frmEdParticipacoes.h"

#include "FechaEditor.h"
#include "company/comum/Campos.h"
#include "company/comum/DadosEmpresa.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/Recordset.h"
#include "core/banco/Transacao.h"
#include "core/interface/CentralizaJanela.h"
#include "core/interface/Mensagens.h"
#include "core/interface/mod_Formatacao.h"
#include "core/numeros/FaixasCampos.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/mod_Inicializacao.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Writes the number with two decimals before formatting it, so 1234.5 becomes 1234.50 first. The
// save reads this text back from the list, so two decimals are also what a loaded row keeps.
QString Valor(double v)
{
    QString texto = QString::number(v, 'f', 2);
    return FormataValor(texto);
}

void Erro(const QString& prefixo, const ErroBanco& e)
{
    Mensagem(prefixo + e.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico,
             QStringLiteral("Aviso"));
}

} // namespace

frmEdParticipacoes::frmEdParticipacoes(QWidget* parent)
    : Formulario(parent), cmdSalvar(Botao(QStringLiteral("cmdSalvar"), QStringLiteral("&Salvar"))),
      cmdFechar(Botao(QStringLiteral("cmdFechar"), QStringLiteral("&Fechar")))
{
    setObjectName(QStringLiteral("frmEdParticipacoes"));
    setWindowTitle(QStringLiteral("Varnel - Cadastro de participações de sócios em outras "
                                  "empresas"));
    QVBoxLayout* layout =
        LayoutComTitulo(this, QStringLiteral("lblTitulo"),
                        QStringLiteral("Cadastro de participações em outras empresas"),
                        QStringLiteral("Identificação das empresas, porcentuais e faturamentos"));
    auto* campos = new QWidget;
    GradeCampos g(campos);
    g.secao(QStringLiteral("Participação do(s) sócio(s) em outras empresas"));
    g.campo(QStringLiteral("Selecione o sócio"), cboParticipacoes_Socio);
    g.campo(QStringLiteral("Nome da outra empresa"), txtParticipacoes_NomeOutraEmpresa);
    g.campo(QStringLiteral("Faturamento"), txtParticipacoes_FaturamentoOutraEmpresa);
    g.campo(QStringLiteral("Porcentual"), txtParticipacoes_PorcentualOutraEmpresa);
    layout->addWidget(campos);
    layout->addLayout(LinhaBotoes({cmdParticipacoes_Incluir}));
    adicionaLista(layout);
    layout->addLayout(LinhaBotoes({cmdRemover, cmdSalvar, cmdFechar}));
    connect(cmdParticipacoes_Incluir, &QPushButton::clicked, this,
            &frmEdParticipacoes::cmdParticipacoes_Incluir_Click);
    // Deleting the item takes it out of the list, and with no current item the delete does
    // nothing. The stored row goes only at the next save.
    connect(cmdRemover, &QPushButton::clicked, this, [this] {
        delete lvwParticipacoes_ListaEmpresaSocios->currentItem();
        cboParticipacoes_Socio->setFocus();
    });
    connect(cmdSalvar, &QPushButton::clicked, this, &frmEdParticipacoes::cmdSalvar_Click);
    connect(cmdFechar, &QPushButton::clicked, this, [this] { FechaEditor(this); });
}

void frmEdParticipacoes::aoCarregar()
{
    CentralizaJanela(this);
    // Both are emptied first, so showing the window again doesn't repeat the partners or add the
    // stored rows to the list a second time.
    cboParticipacoes_Socio->clear();
    lvwParticipacoes_ListaEmpresaSocios->clear();
    try {
        Recordset socios;
        socios.open(ConexaoBanco,
                    QStringLiteral("SELECT codigo_socio, nome, cpf FROM socios WHERE "
                                   "codigo_empresa = ?"),
                    {CodEmpresaAtual});
        // participacoes stores only the partner's CPF, so the names come from this table built
        // while the partners are read. A CPF that belongs to no partner gives an empty name, but
        // its row is still listed.
        QHash<QString, QString> nomes;
        for (; !socios.eof(); socios.moveNext()) {
            cboParticipacoes_Socio->addItem(socios.text(QStringLiteral("nome")),
                                            socios.text(QStringLiteral("cpf")));
            nomes.insert(socios.text(QStringLiteral("cpf")), socios.text(QStringLiteral("nome")));
        }
        Recordset rs;
        rs.open(ConexaoBanco, QStringLiteral("SELECT * FROM participacoes WHERE codempresa = ?"),
                {CodEmpresaAtual});
        for (; !rs.eof(); rs.moveNext()) {
            const QString cpfSocio = rs.text(QStringLiteral("cpf_socio"));
            // Puts back leading zeros: 1234567890 becomes 01234567890, which as a CPF reads
            // 012.345.678-90. The name is looked up with the text before padding, because that is
            // how the table of names is keyed.
            QString cpf = cpfSocio.rightJustified(11, u'0');
            // Passing the list to the constructor adds the row and makes the list its owner. The
            // columns are company, partner, revenue, percentage and CPF; cmdSalvar_Click reads
            // them by index.
            new QTreeWidgetItem(lvwParticipacoes_ListaEmpresaSocios,
                                {rs.text(QStringLiteral("nome_empresa")), nomes.value(cpfSocio),
                                 Valor(rs.field(QStringLiteral("faturamento_empresa")).toDouble()),
                                 Valor(rs.field(QStringLiteral("porcentual_empresa")).toDouble()),
                                 FormataCPF(cpf)});
        }
    } catch (const ErroBanco& e) {
        Erro({}, e);
    }
    // No partner is preselected, so the user has to choose one rather than accept the first by
    // accident.
    cboParticipacoes_Socio->setCurrentIndex(-1);
    cboParticipacoes_Socio->setFocus();
}

void frmEdParticipacoes::cmdParticipacoes_Incluir_Click()
{
    // The checks stop at the first one that fails, and the boxes are then left as typed. Only an
    // accepted row reaches limpa.
    if (!confereSocio() || !confereNome() || !confereFaturamento() || !conferePorcentual())
        return;
    // Same column order as in aoCarregar. The CPF comes from the data of the chosen item, without
    // the formatting that loaded rows have; the save accepts both forms.
    new QTreeWidgetItem(lvwParticipacoes_ListaEmpresaSocios,
                        {txtParticipacoes_NomeOutraEmpresa->text(),
                         cboParticipacoes_Socio->currentText(),
                         txtParticipacoes_FaturamentoOutraEmpresa->text(),
                         txtParticipacoes_PorcentualOutraEmpresa->text(),
                         cboParticipacoes_Socio->currentData().toString()});
    limpa();
}

void frmEdParticipacoes::cmdSalvar_Click()
{
    try {
        // The DELETE and the INSERTs must stand or fall together: without the transaction, an
        // error halfway through the list would lose the rows already deleted.
        Transacao t(ConexaoBanco);
        // Saving with an empty list is valid and leaves the company with no participations.
        ExecutaSQL(ConexaoBanco, QStringLiteral("DELETE FROM participacoes WHERE codempresa = ?"),
                   {CodEmpresaAtual});
        for (int i = 0; i < lvwParticipacoes_ListaEmpresaSocios->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* l = lvwParticipacoes_ListaEmpresaSocios->topLevelItem(i);
            // Goes with the conversions and the range check, so that an error can name the
            // participation it comes from.
            const QString onde = QStringLiteral(" da participação em %1").arg(l->text(0));
            const double faturamento =
                ConverteValor(l->text(2), QStringLiteral("faturamento_empresa"), onde);
            const double percentual =
                ConverteValor(l->text(3), QStringLiteral("porcentual_empresa"), onde);
            // Checks both numbers against their columns before the INSERT. Its result isn't used,
            // so only an exception can stop the save here, and that leaves before confirma.
            ExigeNumerosNosCampos({{QStringLiteral("faturamento_empresa"), faturamento},
                                   {QStringLiteral("porcentual_empresa"), percentual}},
                                  onde);
            // Dots and dashes are removed from the CPF, so a loaded 012.345.678-90 and an included
            // 01234567890 are stored alike.
            ExecutaSQL(ConexaoBanco,
                       QStringLiteral("INSERT INTO participacoes (codempresa, nome_empresa, "
                                      "faturamento_empresa, porcentual_empresa, cpf_socio) "
                                      "VALUES (?, ?, ?, ?, ?)"),
                       {CodEmpresaAtual, l->text(0), faturamento, percentual,
                        QString(l->text(4)).remove(u'.').remove(u'-')});
        }
        t.confirma();
    } catch (const ErroBanco& e) {
        Erro(QStringLiteral("Não foi possível gravar as participações: "), e);
        // After an error the window stays open with the list intact, so the save can be tried
        // again.
        return;
    }
    FechaEditor(this);
}
