#include "frmEdParticipacoes.h"

#include "FechaEditor.h"
#include "company/comum/Campos.h"
#include "company/comum/DadosEmpresa.h"
#include "company/comum/RecusaCampo.h"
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
    : Formulario(parent), cboParticipacoes_Socio(Lista(QStringLiteral("cboParticipacoes_Socio"))),
      txtParticipacoes_NomeOutraEmpresa(
          CaixaTexto(QStringLiteral("txtParticipacoes_NomeOutraEmpresa"))),
      txtParticipacoes_FaturamentoOutraEmpresa(CaixaMascara(
          QStringLiteral("txtParticipacoes_FaturamentoOutraEmpresa"), 20, MascaraValorKeyPress)),
      txtParticipacoes_PorcentualOutraEmpresa(CaixaMascara(
          QStringLiteral("txtParticipacoes_PorcentualOutraEmpresa"), 20, MascaraValorKeyPress)),
      lvwParticipacoes_ListaEmpresaSocios(new QTreeWidget),
      cmdParticipacoes_Incluir(
          Botao(QStringLiteral("cmdParticipacoes_Incluir"), QStringLiteral("&Incluir >>"))),
      cmdRemover(Botao(QStringLiteral("cmdRemover"), QStringLiteral("&Remover"))),
      cmdSalvar(Botao(QStringLiteral("cmdSalvar"), QStringLiteral("&Salvar"))),
      cmdFechar(Botao(QStringLiteral("cmdFechar"), QStringLiteral("&Fechar")))
{
    setObjectName(QStringLiteral("frmEdParticipacoes"));
    setWindowTitle(QStringLiteral("Varnel - Cadastro de participações de sócios em outras "
                                  "empresas"));
    lvwParticipacoes_ListaEmpresaSocios->setObjectName(
        QStringLiteral("lvwParticipacoes_ListaEmpresaSocios"));
    lvwParticipacoes_ListaEmpresaSocios->setRootIsDecorated(false);
    lvwParticipacoes_ListaEmpresaSocios->setHeaderLabels(
        {QStringLiteral("Nome Empresa"), QStringLiteral("Nome sócio"),
         QStringLiteral("Faturamento"), QStringLiteral("Porcentual"), QStringLiteral("CPF")});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Titulo(QStringLiteral("lblTitulo"),
                             QStringLiteral("Cadastro de participações em outras empresas")));
    layout->addWidget(Rotulo(QStringLiteral("lblSubTitulo"),
                             QStringLiteral("Identificação das empresas, porcentuais e "
                                            "faturamentos")));
    auto* campos = new QWidget;
    GradeCampos g(campos);
    g.secao(QStringLiteral("Participação do(s) sócio(s) em outras empresas"));
    g.campo(QStringLiteral("Selecione o sócio"), cboParticipacoes_Socio);
    g.campo(QStringLiteral("Nome da outra empresa"), txtParticipacoes_NomeOutraEmpresa);
    g.campo(QStringLiteral("Faturamento"), txtParticipacoes_FaturamentoOutraEmpresa);
    g.campo(QStringLiteral("Porcentual"), txtParticipacoes_PorcentualOutraEmpresa);
    layout->addWidget(campos);
    layout->addLayout(LinhaBotoes({cmdParticipacoes_Incluir}));
    layout->addWidget(RotuloListaParticipacoes());
    layout->addWidget(lvwParticipacoes_ListaEmpresaSocios, 1);
    layout->addLayout(LinhaBotoes({cmdRemover, cmdSalvar, cmdFechar}));
    connect(cmdParticipacoes_Incluir, &QPushButton::clicked, this,
            &frmEdParticipacoes::cmdParticipacoes_Incluir_Click);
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
    cboParticipacoes_Socio->clear();
    lvwParticipacoes_ListaEmpresaSocios->clear();
    try {
        Recordset socios;
        socios.open(ConexaoBanco,
                    QStringLiteral("SELECT codigo_socio, nome, cpf FROM socios WHERE "
                                   "codigo_empresa = ?"),
                    {CodEmpresaAtual});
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
            QString cpf = cpfSocio.rightJustified(11, u'0');
            new QTreeWidgetItem(lvwParticipacoes_ListaEmpresaSocios,
                                {rs.text(QStringLiteral("nome_empresa")), nomes.value(cpfSocio),
                                 Valor(rs.field(QStringLiteral("faturamento_empresa")).toDouble()),
                                 Valor(rs.field(QStringLiteral("porcentual_empresa")).toDouble()),
                                 FormataCPF(cpf)});
        }
    } catch (const ErroBanco& e) {
        Erro({}, e);
    }
    cboParticipacoes_Socio->setCurrentIndex(-1);
    cboParticipacoes_Socio->setFocus();
}

void frmEdParticipacoes::cmdParticipacoes_Incluir_Click()
{
    if (cboParticipacoes_Socio->currentIndex() < 0) {
        RecusaCampo(QStringLiteral("Por favor, selecione o sócio!"), cboParticipacoes_Socio);
        return;
    }
    if (txtParticipacoes_NomeOutraEmpresa->text().isEmpty()) {
        RecusaCampo(
            QStringLiteral("Por favor, informe o nome da empresa da qual o sócio participa."),
            txtParticipacoes_NomeOutraEmpresa);
        return;
    }
    if (txtParticipacoes_FaturamentoOutraEmpresa->text().isEmpty()) {
        RecusaCampo(QStringLiteral("Por favor, informe o faturamento da empresa da qual o sócio "
                                   "participa."),
                    txtParticipacoes_FaturamentoOutraEmpresa);
        return;
    }
    if (txtParticipacoes_PorcentualOutraEmpresa->text().isEmpty()) {
        RecusaCampo(
            QStringLiteral("Por favor, informe o porcentual de participação com o qual o sócio "
                           "participa."),
            txtParticipacoes_PorcentualOutraEmpresa);
        return;
    }
    new QTreeWidgetItem(lvwParticipacoes_ListaEmpresaSocios,
                        {txtParticipacoes_NomeOutraEmpresa->text(),
                         cboParticipacoes_Socio->currentText(),
                         txtParticipacoes_FaturamentoOutraEmpresa->text(),
                         txtParticipacoes_PorcentualOutraEmpresa->text(),
                         cboParticipacoes_Socio->currentData().toString()});
    for (QLineEdit* c :
         {txtParticipacoes_NomeOutraEmpresa, txtParticipacoes_FaturamentoOutraEmpresa,
          txtParticipacoes_PorcentualOutraEmpresa})
        c->clear();
    cboParticipacoes_Socio->setCurrentIndex(-1);
    cboParticipacoes_Socio->setFocus();
}

void frmEdParticipacoes::cmdSalvar_Click()
{
    try {
        Transacao t(ConexaoBanco);
        ExecutaSQL(ConexaoBanco, QStringLiteral("DELETE FROM participacoes WHERE codempresa = ?"),
                   {CodEmpresaAtual});
        for (int i = 0; i < lvwParticipacoes_ListaEmpresaSocios->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* l = lvwParticipacoes_ListaEmpresaSocios->topLevelItem(i);
            const QString onde = QStringLiteral(" da participação em %1").arg(l->text(0));
            const double faturamento =
                ConverteValor(l->text(2), QStringLiteral("faturamento_empresa"), onde);
            const double percentual =
                ConverteValor(l->text(3), QStringLiteral("porcentual_empresa"), onde);
            ExigeNumerosNosCampos({{QStringLiteral("faturamento_empresa"), faturamento},
                                   {QStringLiteral("porcentual_empresa"), percentual}},
                                  onde);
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
        return;
    }
    FechaEditor(this);
}
