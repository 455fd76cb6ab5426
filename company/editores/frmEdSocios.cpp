/*
 * Keeps the current company's partners in a list whose rows carry each partner's data as formatted
 * text, with the stored code in the last column. aoCarregar fills the list from socios, and the
 * boxes of campos edit one partner at a time. The hidden lblCodigo remembers which stored partner
 * is in the boxes, "0" standing for a new one. Changes made through the boxes reach the table only
 * in cmdSalvar_Click, while a removal is written at once and is not undone by closing the window
 * without saving.
 */
#include "frmEdSocios.h"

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
#include "core/programa/Centavos.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/mod_Inicializacao.h"

#include <QBoxLayout>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Turns a number into the text shown in the list: 1234.5 first becomes "1234.50", with a point and
// two decimals whatever the locale, and FormataValor then gives it its final form.
QString Valor(double v)
{
    QString texto = QString::number(v, 'f', 2);
    return FormataValor(texto);
}

// Shows a database error; the callers decide whether to go on or return.
void Erro(const ErroBanco& e)
{
    Mensagem(e.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico, QStringLiteral("Aviso"));
}

} // namespace

frmEdSocios::frmEdSocios(QWidget* parent)
    : Formulario(parent), campos(this, true),
      lblCodigo(Rotulo(QStringLiteral("lblCodigo"), QStringLiteral("0"))),
      cmdSocios_IncluirSocio(
          Botao(QStringLiteral("cmdSocios_IncluirSocio"), QStringLiteral("&Incluir >>"))),
      cmdSocios_RemoverSocio(
          Botao(QStringLiteral("cmdSocios_RemoverSocio"), QStringLiteral("Re&mover"))),
      cmdSalvar(Botao(QStringLiteral("cmdSalvar"), QStringLiteral("&Salvar"))),
      cmdFechar(Botao(QStringLiteral("cmdFechar"), QStringLiteral("&Fechar")))
{
    setObjectName(QStringLiteral("frmEdSocios"));
    setWindowTitle(QStringLiteral("Varnel - Dados dos sócios da empresa"));
    // The label is never shown to the user: it only carries the partner's code between the double
    // click and the inclusion.
    lblCodigo->hide();
    // The layout already exists here because the construction of campos installs it on this
    // window. The cast is unchecked, so that layout has to remain a QBoxLayout; the titles go in
    // at positions 0 and 1 to stand above the boxes, and the rest is appended below.
    auto* layout = static_cast<QBoxLayout*>(this->layout());
    layout->insertWidget(0, Titulo(QStringLiteral("lblTitulo"),
                                   QStringLiteral("Dados dos sócios ou titulares da empresa")));
    layout->insertWidget(1, Rotulo(QStringLiteral("lblSubTitulo"),
                                   QStringLiteral("Dados de identificação e localização dos "
                                                  "sócios da empresa")));
    layout->addWidget(Rotulo(QStringLiteral("lblDica"),
                             QStringLiteral("Para realizar a alteração dos dados de um dos sócios, "
                                            "faça duplo-clique sobre o nome do mesmo.")));
    layout->addWidget(lblCodigo);
    layout->addLayout(
        LinhaBotoes({cmdSocios_IncluirSocio, cmdSocios_RemoverSocio, cmdSalvar, cmdFechar}));
    resize(820, 620);
    // The code goes back to "0" only after a successful inclusion. If IncluiSocio refuses the
    // data, the label keeps the code, so that a corrected second try still belongs to the same
    // stored partner.
    connect(cmdSocios_IncluirSocio, &QPushButton::clicked, this, [this] {
        if (IncluiSocio(campos, lblCodigo->text()))
            lblCodigo->setText(QStringLiteral("0"));
    });
    // An empty result leaves the label as it was, so the code of a partner already in the boxes is
    // not lost.
    connect(campos.lista, &QTreeWidget::itemDoubleClicked, this, [this] {
        const QString codigo = DevolveSocioAosCampos(campos);
        if (!codigo.isEmpty())
            lblCodigo->setText(codigo);
    });
    connect(cmdSocios_RemoverSocio, &QPushButton::clicked, this,
            &frmEdSocios::cmdSocios_RemoverSocio_Click);
    connect(cmdSalvar, &QPushButton::clicked, this, &frmEdSocios::cmdSalvar_Click);
    connect(cmdFechar, &QPushButton::clicked, this, [this] { FechaEditor(this); });
}

void frmEdSocios::aoCarregar()
{
    CentralizaJanela(this);
    PreencheListasSocio(campos.estado, campos.funcao);
    // Empties the list first, so that loading again does not show the partners twice.
    campos.lista->clear();
    try {
        Recordset rs;
        rs.open(ConexaoBanco, QStringLiteral("SELECT * FROM socios WHERE codigo_empresa = ?"),
                {CodEmpresaAtual});
        for (; !rs.eof(); rs.moveNext()) {
            const auto t = [&rs](const char* c) { return rs.text(QString::fromLatin1(c)); };
            const auto d = [&rs](const char* c) {
                return rs.field(QString::fromLatin1(c)).toDouble();
            };
            // Puts back leading zeros that the stored value lacks, as the mask needs eleven
            // digits: "1234567890" becomes "01234567890". A longer text is not cut.
            QString cpf = t("cpf").rightJustified(11, u'0');
            const QDate nascimento = rs.field(QStringLiteral("data_nascimento")).toDate();
            // The texts are placed by position and must follow the column order that the list's
            // other users expect. Column 15, counted from 0, stays empty and column 16 holds
            // codigo_socio. A missing birth date becomes an empty text.
            new QTreeWidgetItem(
                campos.lista,
                {t("nome"), FormataCPF(cpf), t("funcao"), Valor(d("participacao")),
                 Valor(d("capital")), t("local_nascimento"),
                 nascimento.isValid() ? nascimento.toString(QStringLiteral("dd/MM/yyyy"))
                                      : QString(),
                 t("logradouro"), t("numero"), t("complemento"), t("cep"), t("cidade"), t("uf"),
                 t("dependentes"), Valor(d("contribuicao")), QString(), t("codigo_socio")});
        }
    } catch (const ErroBanco& e) {
        Erro(e);
    }
    lblCodigo->setText(QStringLiteral("0"));
    campos.nome->setFocus();
}

// Deletes the partner from the table first and from the list afterwards, so a database error
// leaves the row visible. For a row not yet stored the code is 0, the mark of a new partner in
// cmdSalvar_Click.
void frmEdSocios::cmdSocios_RemoverSocio_Click()
{
    QTreeWidgetItem* item = SocioARemover(campos.lista);
    if (!item)
        return;
    try {
        ExecutaSQL(ConexaoBanco,
                   QStringLiteral("DELETE FROM socios WHERE codigo_socio = ? AND "
                                  "codigo_empresa = ?"),
                   {CodigoSocioDaLinha(campos.lista, campos.lista->indexOfTopLevelItem(item)),
                    CodEmpresaAtual});
    } catch (const ErroBanco& e) {
        Erro(e);
        return;
    }
    // Destroying the item also takes it out of its QTreeWidget; no separate removal is needed.
    delete item;
    // A partner taken out for change keeps its code.
}

// Saves by updating the rows that have a code and inserting those that have none. It deletes
// nothing: a stored partner that is absent from the list keeps its row in socios.
void frmEdSocios::cmdSalvar_Click()
{
    // Stays empty when the company's capital is NULL, which lets ConfereListaSocios tell an
    // unknown capital from one of zero.
    std::optional<qint64> capital;
    try {
        const QVariant v = ValorSQL(ConexaoBanco,
                                    QStringLiteral("SELECT capital FROM empresas WHERE "
                                                   "codigo_empresa = ?"),
                                    {CodEmpresaAtual});
        if (!v.isNull())
            capital = Centavos(v.toDouble());
    } catch (const ErroBanco& e) {
        Erro(e);
        return;
    }
    if (!ConfereListaSocios(campos.lista, capital))
        return;
    try {
        Transacao t(ConexaoBanco);
        // The partners and the rows of the list are matched by index, so socios[i] has to describe
        // row i. The list must not be changed between this call and the end of the loop.
        const QVector<SocioNovaEmpresa> socios = SociosDaLista(campos.lista);
        for (qsizetype i = 0; i < socios.size(); ++i) {
            const int codigo = CodigoSocioDaLinha(campos.lista, int(i));
            // ColunasSocioSQL names the fifteen columns that ValoresSocio supplies in the same
            // order. The UPDATE adds the partner's code after them and the INSERT puts the company
            // code before them, which makes sixteen placeholders in each; a new column changes
            // both statements.
            if (codigo != 0)
                ExecutaSQL(ConexaoBanco,
                           QStringLiteral("UPDATE socios SET (") + ColunasSocioSQL +
                               QStringLiteral(") = (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                                              "WHERE codigo_socio = ?"),
                           ValoresSocio(socios[i]) + QVariantList{codigo});
            else
                ExecutaSQL(ConexaoBanco,
                           QStringLiteral("INSERT INTO socios (codigo_empresa, ") +
                               ColunasSocioSQL +
                               QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                              "?, ?)"),
                           QVariantList{CodEmpresaAtual} + ValoresSocio(socios[i]));
        }
        t.confirma();
    } catch (const ErroBanco& e) {
        Mensagem(QStringLiteral("Não foi possível gravar os sócios: ") + e.descricao(),
                 BotoesMensagem::Ok, IconeMensagem::Critico, QStringLiteral("Aviso"));
        return;
    }
    FechaEditor(this);
}
