/*
 * Shows and records one partner's five yearly amounts. aoCarregar opens the amounts only if the
 * year is closed; the lookup sets the code, whose change makes carregaSocio read the partner's
 * name and any amounts already recorded; registra writes the boxes back and closes the dialog. The
 * amounts travel as cents in an array whose positions follow caixasValores, and the year is worked
 * out from today's date at each step.
 */
#include "frmRendimentosSocios.h"

#include "BuscaSocio.h"
#include "RendimentosSocios.h"
#include "Socios.h"
#include "company/cadastros/BuscaCadastro.h"
#include "company/comum/Campos.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/interface/Mensagens.h"
#include "core/interface/NumeroDaCaixa.h"
#include "core/interface/TeclasControle.h"
#include "core/interface/mod_Formatacao.h"
#include "core/numeros/NumeroDigitado.h"
#include "core/programa/EstadoPrograma.h"

#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString Aviso = QStringLiteral("Aviso");

// Starts with the text of zero cents, the same text carregaSocio writes for a partner without a
// row, so the box is not empty before a partner is chosen.
QLineEdit* CaixaValor(const QString& nome)
{
    QLineEdit* caixa = CaixaMascara(nome, 50, MascaraValorKeyPress);
    caixa->setText(TextoValorCentavos(0));
    return caixa;
}

} // namespace

frmRendimentosSocios::frmRendimentosSocios(QWidget* parent)
    : FormularioDialogo(parent), lblTitulo(Titulo(QStringLiteral("lblTitulo"),
                                                  QStringLiteral("Rendimentos anuais dos sócios"))),
      txtCodigo(Caixa(QStringLiteral("txtCodigo"))),
      cmdBuscaCodigo(Botao(QStringLiteral("cmdBuscaCodigo"), QStringLiteral("..."))),
      txtSocios_NomeCompleto(Caixa(QStringLiteral("txtSocios_NomeCompleto"))),
      lblCodRemuneracao(Rotulo(QStringLiteral("lblCodRemuneracao"))), fraRendimentos(new QGroupBox),
      lblAno(Rotulo(QStringLiteral("lblAno"), QStringLiteral("Ano de: "))),
      txtRemuneracaoTrabalho(CaixaValor(QStringLiteral("txtRemuneracaoTrabalho"))),
      txtLucroDividendo(CaixaValor(QStringLiteral("txtLucroDividendo"))),
      txtJurosCapital(CaixaValor(QStringLiteral("txtJurosCapital"))),
      txtDemaisRendimentos(CaixaValor(QStringLiteral("txtDemaisRendimentos"))),
      txtIRRetidoFonte(CaixaValor(QStringLiteral("txtIRRetidoFonte"))),
      cmdRegistrar(Botao(QStringLiteral("cmdRegistrar"), QStringLiteral("Registrar")))
{
    setObjectName(QStringLiteral("frmRendimentosSocios"));
    setWindowTitle(QStringLiteral("Rendimentos dos Sócios e/ou Titulares"));
    setModal(true);
    fraRendimentos->setObjectName(QStringLiteral("fraRendimentos"));
    // Code and name come from the lookup, not from typing; setting the code still emits
    // textChanged, which loads the partner.
    txtCodigo->setReadOnly(true);
    txtSocios_NomeCompleto->setReadOnly(true);
    lblCodRemuneracao->hide();
    // Buttons in a dialog are auto-default unless told otherwise, and Enter in an amount box could
    // then press one of them instead of moving on.
    cmdRegistrar->setAutoDefault(false);
    cmdBuscaCodigo->setAutoDefault(false);

    auto* socio = new QHBoxLayout;
    socio->addWidget(new QLabel(QStringLiteral("Código")));
    socio->addWidget(txtCodigo);
    socio->addWidget(cmdBuscaCodigo);
    socio->addWidget(new QLabel(QStringLiteral("Nome completo do sócio")));
    socio->addWidget(txtSocios_NomeCompleto, 1);
    auto* valores = new QVBoxLayout(fraRendimentos);
    valores->addWidget(lblAno);
    GradeCampos grade;
    // Pairs each label with its box, in the order caixasValores uses.
    const std::pair<const char*, QLineEdit*> rotulos[] = {
        {"Remuneração do Trabalho (Pró-Labore etc.)", txtRemuneracaoTrabalho},
        {"Lucros/Dividendos", txtLucroDividendo},
        {"Juros Sobre o Capital Próprio", txtJurosCapital},
        {"Demais rendimentos", txtDemaisRendimentos},
        {"IR Retido na Fonte", txtIRRetidoFonte}};
    for (const auto& [rotulo, caixa] : rotulos) {
        // The labels are plain char literals with accents, so they are decoded explicitly as
        // UTF-8.
        grade.campo(QString::fromUtf8(rotulo), caixa, {}, true);
        Teclas(caixa).enterAvanca(ValorAcimaDeZero(caixa));
    }
    valores->addLayout(grade.layout());
    auto* coluna = new QVBoxLayout(this);
    coluna->addWidget(lblTitulo);
    coluna->addLayout(socio);
    coluna->addWidget(lblCodRemuneracao);
    coluna->addWidget(fraRendimentos);
    coluna->addLayout(LinhaBotoes({cmdRegistrar}));

    // Both ways of changing the code, to a partner or to empty, arrive here, so the lookup handler
    // does no loading itself.
    connect(txtCodigo, &QLineEdit::textChanged, this, &frmRendimentosSocios::carregaSocio);
    connect(cmdRegistrar, &QPushButton::clicked, this, &frmRendimentosSocios::registra);
    connect(cmdBuscaCodigo, &QPushButton::clicked, this, [this] {
        txtCodigo->setText(BuscaSocio());
        txtCodigo->setFocus();
    });
}

// Position i here is position i of the cents array, both when carregaSocio shows amounts and when
// registra collects them. Changing the order would put amounts under the wrong column, for
// instance dividends (1) under interest on capital (2).
std::array<QLineEdit*, 5> frmRendimentosSocios::caixasValores() const
{
    return {txtRemuneracaoTrabalho, txtLucroDividendo, txtJurosCapital, txtDemaisRendimentos,
            txtIRRetidoFonte};
}

// Amounts are typed only for a closed year.
void frmRendimentosSocios::aoCarregar()
{
    const int ano = AnoRendimentos(QDate::currentDate());
    // Stays false if the query fails, so after a database error the year is treated as not closed
    // and the amounts stay disabled.
    bool encerrado = false;
    try {
        encerrado = AnoEncerrado(ConexaoBanco, CodEmpresaAtual, ano);
    } catch (const ErroBanco& e) {
        AvisaFalhaCadastro(e);
    }
    fraRendimentos->setEnabled(encerrado);
    if (encerrado) {
        lblAno->setText(QStringLiteral("Ano de: ") + QString::number(ano));
        lblAno->setStyleSheet(QString());
    } else {
        lblAno->setText(QStringLiteral("O ano de ") + QString::number(ano) +
                        QStringLiteral(" não foi encerrado!"));
        lblAno->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0)"));
    }
}

// Loads the name and the amounts for the code just set. Both reads finish before any amount box
// changes, so a database error leaves the amounts as they were.
void frmRendimentosSocios::carregaSocio()
{
    const QString codigo = txtCodigo->text();
    cmdRegistrar->setEnabled(!codigo.isEmpty());
    if (codigo.isEmpty())
        return;
    std::optional<RendimentosSocio> rendimentos;
    try {
        const std::optional<DadosSocio> socio =
            LeSocio(ConexaoBanco, codigo.toLongLong(), CodEmpresaAtual);
        // A code without a partner in the current company shows an empty name.
        txtSocios_NomeCompleto->setText(socio ? socio->nome : QString());
        rendimentos = LeRendimentos(ConexaoBanco, codigo.toLongLong(), CodEmpresaAtual,
                                    AnoRendimentos(QDate::currentDate()));
    } catch (const ErroBanco& e) {
        AvisaFalhaCadastro(e);
        return;
    }
    // A partner without a row for the year starts from zero, not from the previous partner's
    // amounts.
    const RendimentosSocio r = rendimentos.value_or(RendimentosSocio{});
    // The hidden label keeps the code of the income row, or stays empty when the partner has none
    // for the year.
    lblCodRemuneracao->setText(rendimentos ? QString::number(r.codigo) : QString());
    const auto caixas = caixasValores();
    for (size_t i = 0; i < caixas.size(); ++i)
        caixas[i]->setText(TextoValorCentavos(r.centavos[i]));
}

void frmRendimentosSocios::registra()
{
    // Needed although carregaSocio disables the button for an empty code: before the first choice
    // textChanged has not fired and the button is still enabled.
    if (txtCodigo->text().isEmpty()) {
        Mensagem(QStringLiteral("Escolha um sócio!"), BotoesMensagem::Ok, IconeMensagem::Informacao,
                 Aviso);
        return;
    }
    ValoresRendimentos centavos{};
    const auto caixas = caixasValores();
    for (size_t i = 0; i < caixas.size(); ++i)
        centavos[i] = CentavosDaCaixa(caixas[i]);
    bool atualizado = false;
    try {
        // The result tells whether an existing row was updated or a new one inserted, and picks
        // the message below.
        atualizado = GravaRendimentos(ConexaoBanco, txtCodigo->text().toLongLong(), CodEmpresaAtual,
                                      AnoRendimentos(QDate::currentDate()), centavos);
    } catch (const ErroBanco& e) {
        AvisaFalhaCadastro(e);
        return;
    }
    Mensagem(atualizado ? QStringLiteral("Registro atualizado com sucesso!")
                        : QStringLiteral("Registro inserido com sucesso!"),
             BotoesMensagem::Ok, IconeMensagem::Informacao, Aviso);
    // Reached only after a successful write; the early returns above leave the dialog open with
    // the typed amounts.
    accept();
}
