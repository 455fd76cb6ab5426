/*
 * Edits one inventory item in a modal dialog and saves it for the year selected in the form that
 * opened it. The caller calls defineItem, where code 0 means a new item; salvar checks the boxes,
 * writes the item and returns it through itemGravado. Choosing a product sets off a chain: the
 * code box changes, produtoMudou writes description and unit code, and unidadeMudou turns that
 * code into its description. A change of the table code runs regraDoNivel. The hidden lblCodigo
 * holds the item's code and decides whether a save closes the dialog or empties it for another
 * item.
 */
#include "frmInventario1.h"

#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/buscas/BuscaGenerica.h"
#include "core/interface/ConferenciaValor.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/JanelaDisponivel.h"
#include "core/interface/Mensagens.h"
#include "core/interface/NumeroDaCaixa.h"
#include "core/interface/SemFalhaBanco.h"
#include "core/interface/TeclasControle.h"
#include "core/interface/mod_Formatacao.h"
#include "core/numeros/FaixasCampos.h"
#include "core/numeros/NumeroDigitado.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"
#include "fiscalbooks/inventario/servico/ServicoInventario.h"
#include "frmInventario.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The whole quantity typed, from 1 to what its column holds; a count past that is refused naming
// the box and its range, any other text is no quantity.
std::optional<qint64> QuantidadeDigitada(const QLineEdit* caixa)
{
    const qint64 maior = qint64(FaixaDoCampo(u"quantidade").maximo);
    if (const std::optional<qint64> q = LeContagemDigitada(caixa->text(), 1, maior))
        return q;
    // The nullopt above does not tell a count that is too large from text that is no count, so the
    // digits are looked at again. Dots are dropped: "1.000" is seen as 1000. An empty box, "0" or
    // "2,5" ends in nullopt without the range refusal.
    QString digitos = caixa->text().trimmed();
    digitos.remove(u'.');
    const bool soDigitos = !digitos.isEmpty() && std::all_of(digitos.cbegin(), digitos.cend(),
                                                             [](QChar c) { return c.isDigit(); });
    // The length is tested first because toLongLong gives 0 on overflow, which would pass as a
    // small number; twelve digits always fit. ContagemDaCaixa is called for its refusal of the
    // range, and its result is not used.
    if (soDigitos && (digitos.size() > 12 || digitos.toLongLong() > maior))
        ContagemDaCaixa(caixa, 1, maior);
    return std::nullopt;
}

} // namespace

// inventario must not be null and has to outlive the dialog: its variant is read while the members
// are initialised, and salvar asks it for the year and hands the item back to it.
frmInventario1::frmInventario1(frmInventario* inventario, QWidget* parent)
    : FormularioDialogo(parent), txtDescricao(Nomeado(new QLineEdit, u"txtDescricao"_s)),
      txtQuantidade(Nomeado(new QLineEdit, u"txtQuantidade"_s)),
      txtValor(Nomeado(new QLineEdit, u"txtValor"_s)),
      cmdSalvar(Nomeado(new QPushButton(u"&Incluir"_s), u"cmdSalvar"_s)),
      cmdCancelar(Nomeado(new QPushButton(u"&Fechar"_s), u"cmdCancelar"_s)),
      cmdBuscaCodigo(Nomeado(new QPushButton(u"..."_s), u"cmdBuscaCodigo"_s)),
      txtCodigo(Nomeado(new QLineEdit, u"txtCodigo"_s)),
      txtUnidade(Nomeado(new QLineEdit, u"txtUnidade"_s)),
      cmdInserirProduto(Nomeado(new QPushButton(u"Inserir Produto"_s), u"cmdInserirProduto"_s)),
      cboCodigoPosse(Nomeado(new QComboBox, u"cboCodigoPosse"_s)),
      lblCodigo(Rotulo(u"lblCodigo"_s, u"0"_s)),
      cboUnidade(Nomeado(new QComboBox, u"cboUnidade"_s)),
      txtTipi(Nomeado(new QLineEdit, u"txtTipi"_s)),
      cmdBuscaTipi(Nomeado(new QPushButton(u"..."_s), u"cmdBuscaTipi"_s)), inventario_(inventario),
      completo_(inventario->variante() == VarianteInventario::Completo)
{
    setObjectName(completo_ ? u"frmInventarioCompleto1"_s : u"frmInventario1"_s);
    setWindowTitle(completo_ ? u"Quillon - Registro de Inventário"_s
                             : u"Varnel - Registro de Inventário"_s);
    cboUnidade->addItems({u"Peça (P)"_s, u"Metro (m)"_s, u"Litros (L)"_s, u"Quilograma (kg)"_s,
                          u"Metro Quadrado (m²) "_s, u"Metro Cúbico (m³)"_s});
    txtTipi->setAlignment(Qt::AlignRight);
    txtDescricao->setMaxLength(200);
    txtQuantidade->setMaxLength(6);
    ConfereContagem(txtQuantidade, 1, qint64(FaixaDoCampo(u"quantidade").maximo));
    txtQuantidade->setAlignment(Qt::AlignRight);
    txtValor->setMaxLength(20);
    txtValor->setAlignment(Qt::AlignRight);
    txtCodigo->setReadOnly(true);
    cboCodigoPosse->setEditable(true);
    cboCodigoPosse->addItems({u"1 - Mercadorias de propriedade do informante e em seu poder "_s,
                              u"2 - Mercadorias de propriedade do informante e em poder de "
                              "terceiros"_s,
                              u"3 - Mercadorias de propriedade de terceiros em poder do "
                              "informante"_s});
    // A combo selects its first entry when filled, so the choice is taken back and a prompt
    // written in. The prompt matches no entry, and salvar refuses it like other text outside the
    // list.
    cboCodigoPosse->setCurrentIndex(-1);
    cboCodigoPosse->setEditText(u"Selecione um código..."_s);
    lblCodigo->hide();

    Teclas(txtDescricao).selecionaAoEntrar().enterAvanca([this] {
        return !txtDescricao->text().isEmpty();
    });
    // Typed text goes to upper case, without apostrophes.
    connect(txtDescricao, &QLineEdit::textEdited, this, [this](const QString& t) {
        // textEdited fires for the user's edits only, so the setText below does not call this
        // again, and descriptions written by produtoMudou or alterar keep their own case.
        const QString limpo = t.toUpper().remove(u'\'');
        if (limpo != t) {
            // setText moves the cursor to the end, so it is put back, shifted by the characters
            // lost. An apostrophe typed after AB gives length 3 and cursor 3; the cleaned text has
            // length 2, and the cursor returns to 2.
            const int cursor = txtDescricao->cursorPosition() - int(t.size() - limpo.size());
            txtDescricao->setText(limpo);
            txtDescricao->setCursorPosition(cursor);
        }
    });
    Teclas(txtQuantidade).enterAvanca([this] {
        return QuantidadeDigitada(txtQuantidade).has_value();
    });
    Teclas(txtValor).filtro(MascaraValorKeyPress).enterAvanca(ValorAcimaDeZero(txtValor));
    Teclas(cboUnidade).enterAvanca([this] { return cboUnidade->currentIndex() >= 0; });

    auto* codigo = new QHBoxLayout;
    codigo->addWidget(txtCodigo);
    codigo->addWidget(cmdBuscaCodigo);
    codigo->addWidget(cmdInserirProduto);
    auto* tipi = new QHBoxLayout;
    tipi->addWidget(txtTipi);
    tipi->addWidget(cmdBuscaTipi);
    auto* campos = new QFormLayout;
    campos->addRow(Rotulo(u"lblDescricao"_s, u"Descrição do item"_s), txtDescricao);
    if (completo_)
        campos->addRow(Rotulo(u"lblUnidade"_s, u"Unidade"_s), cboUnidade);
    campos->addRow(Rotulo(u"lblQuantidade"_s, u"Quantidade"_s), txtQuantidade);
    campos->addRow(Rotulo(u"lblValor"_s, u"Valor unitário"_s), txtValor);
    if (completo_) {
        campos->addRow(Rotulo(u"lblTipi"_s, u"Tipi"_s), tipi);
        // No product, unit box or possession code in the complete inventory.
        for (QWidget* w : std::initializer_list<QWidget*>{
                 txtCodigo, cmdBuscaCodigo, cmdInserirProduto, txtUnidade, cboCodigoPosse})
            w->hide();
    } else {
        campos->addRow(Rotulo(u"Label1"_s, u"Código"_s), codigo);
        campos->addRow(Rotulo(u"lblUnidade"_s, u"Unidade"_s), txtUnidade);
        campos->addRow(Rotulo(u"Label2"_s, u"Códio de posse da mercadoria"_s), cboCodigoPosse);
        cboUnidade->hide();
        txtTipi->hide();
        cmdBuscaTipi->hide();
    }
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(cmdSalvar);
    botoes->addWidget(cmdCancelar);
    auto* corpo = new QVBoxLayout(this);
    corpo->addWidget(Rotulo(u"lblTitulo"_s, u"Registro de Inventário"_s));
    corpo->addWidget(Rotulo(u"lblSubTitulo"_s, u"Defina os dados do registro e clique em salvar "
                                               "para finalizar a operação"_s));
    corpo->addLayout(campos);
    corpo->addWidget(lblCodigo);
    corpo->addLayout(botoes);

    connect(txtCodigo, &QLineEdit::textChanged, this,
            [this](const QString& t) { produtoMudou(t); });
    connect(txtUnidade, &QLineEdit::textChanged, this,
            [this](const QString& t) { unidadeMudou(t); });
    connect(cmdBuscaCodigo, &QPushButton::clicked, this, [this] { buscaProduto(); });
    connect(cmdBuscaTipi, &QPushButton::clicked, this, [this] { buscaTipi(); });
    connect(txtTipi, &QLineEdit::textChanged, this, [this] { regraDoNivel(); });
    connect(cmdInserirProduto, &QPushButton::clicked, this, [] {
        if (QWidget* cadastro = CriaJanelaDisponivel(u"frmCadProdutos"_s)) {
            if (auto* dialogo = qobject_cast<QDialog*>(cadastro)) {
                dialogo->exec();
                delete dialogo;
            }
        }
    });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { reject(); });
    connect(cmdSalvar, &QPushButton::clicked, this, Protegido([this] { salvar(); }));
}

// An empty unit leaves the box as the product lookup filled it, and in the complete inventory a
// unit that is not in the list leaves the selection alone.
void frmInventario1::defineItem(qint64 codigo, const QString& unidade, const QString& posse)
{
    carrega();
    lblCodigo->setText(QString::number(codigo));
    if (completo_) {
        // A new item starts on the first unit; a changed one shows its own when listed.
        if (codigo == 0)
            cboUnidade->setCurrentIndex(0);
        else if (const int i = cboUnidade->findText(unidade, Qt::MatchExactly); i >= 0)
            cboUnidade->setCurrentIndex(i);
        return;
    }
    if (!unidade.isEmpty())
        txtUnidade->setText(unidade);
    // The entries stand in the order of their numbers, so the first character gives the index: "2"
    // becomes 1, the second entry. Text that does not start with a digit gives -1, and aoAtivar
    // then chooses the first entry.
    const int indice = posse.isEmpty() ? -1 : posse.left(1).toInt() - 1;
    if (indice >= 0 && indice < cboCodigoPosse->count()) {
        cboCodigoPosse->setCurrentIndex(indice);
        posseDefinida_ = true;
    }
}

void frmInventario1::defineValor(double valor)
{
    valorCarregado_ = std::pair(TextoValorCentavos(CentavosInventario(valor)), valor);
    txtValor->setText(valorCarregado_->first);
}

void frmInventario1::aoAtivar()
{
    cmdSalvar->setText(lblCodigo->text() != u"0"_s ? u"&Alterar"_s : u"&Incluir"_s);
    // The first entry stands until the user picks another; returning from a lookup keeps
    // the choice, and a changed item shows its own code.
    if (!completo_ && !posseDefinida_) {
        cboCodigoPosse->setCurrentIndex(0);
        posseDefinida_ = true;
    }
}

// A new code replaces the description and unit already in the boxes. An empty code, as left by the
// clearing in salvar, or one the company does not have changes nothing. Writing the unit code sets
// off unidadeMudou.
void frmInventario1::produtoMudou(const QString& codigo)
{
    if (codigo.isEmpty())
        return;
    QSqlQuery q = ExecutaSQL(ConexaoBanco,
                             u"SELECT DsProduto, CdUnidade FROM CInProduto WHERE CdProduto = ? AND "
                             "CodEmpresa = ?"_s,
                             {codigo, CodEmpresaAtual});
    if (!q.next())
        return;
    txtDescricao->setText(q.value(0).toString());
    txtUnidade->setText(q.value(1).toString());
}

// Tells a unit code from a description by whether the text reads as a number. The number is kept
// in the Tag property while its description takes its place in the box; other text is left as it
// is.
void frmInventario1::unidadeMudou(const QString& texto)
{
    bool numero = false;
    texto.toLongLong(&numero);
    if (!numero)
        return;
    txtUnidade->setProperty("Tag", texto);
    const QString descricao =
        ValorSQL(ConexaoBanco, u"SELECT DsUnidade FROM CInUnidades WHERE CdUnidade = ?"_s, {texto})
            .toString();
    // The description replaces the code once; a description that is itself a number is kept.
    const QSignalBlocker bloqueio(txtUnidade);
    txtUnidade->setText(descricao);
}

// The choice comes back in CodigoSelecionado, which buscaTipi reads as well, so it is taken
// straight after the call. Setting the box then loads the product through produtoMudou.
void frmInventario1::buscaProduto()
{
    // One program offers all products of the company, the others only those whose Situacao is
    // true.
    const bool todos = ProgramaAtual() == Programa::Orlumo;
    CarregaBuscaGenerica(ConexaoBanco, u"CdProduto, DsProduto"_s,
                         todos ? u"CodEmpresa = ?"_s : u"CodEmpresa = ? AND Situacao = TRUE"_s,
                         u"DsProduto COLLATE portugues"_s, u"CInProduto"_s, u"Produtos"_s, 6,
                         {CodEmpresaAtual});
    txtCodigo->setText(CodigoSelecionado);
}

void frmInventario1::buscaTipi()
{
    CarregaBuscaGenerica(ConexaoBanco, u"CodigoTipi, descricao, codigo"_s, QString(), u"Codigo"_s,
                         u"tipi"_s, u"Tipi"_s, 15);
    txtTipi->setText(CodigoSelecionado);
}

// Only the item level of the table (ten characters or more) is taken: a shorter text is told
// and the lookup opens again, until a code of the item level comes or the text stays as it was
// (a lookup cancelled over an empty box).
void frmInventario1::regraDoNivel()
{
    // buscaTipi writes to txtTipi inside the loop and so triggers this method again. The flag ends
    // the inner call at once and leaves the checking to the loop; without it messages and lookups
    // would nest.
    if (naRegraDoNivel_)
        return;
    const QScopedValueRollback guarda(naRegraDoNivel_, true);
    while (txtTipi->text().size() < 10) {
        Mensagem(u"Você não pode escolher esse nível"_s, BotoesMensagem::Ok,
                 IconeMensagem::Informacao, u"Aviso"_s);
        const QString antes = txtTipi->text();
        buscaTipi();
        if (txtTipi->text() == antes)
            break;
    }
}

void frmInventario1::salvar()
{
    const auto recusa = [](const QString& texto, QWidget* foco) {
        Mensagem(texto, BotoesMensagem::Ok, IconeMensagem::Exclamacao);
        if (foco)
            foco->setFocus();
    };
    const std::optional<qint64> quantidade = QuantidadeDigitada(txtQuantidade);
    const qint64 valor = LeValorDigitado(txtValor->text()).value_or(0);
    if (txtDescricao->text().isEmpty())
        return recusa(u"É necessário informar a descrição do item."_s, txtDescricao);
    // A quantity that is not whole is refused rather than cut (2.5 was stored as 2).
    if (!quantidade)
        return recusa(u"É necessário informar a quantidade do item."_s, txtQuantidade);
    if (valor == 0)
        return recusa(u"É necessário informar o valor do item."_s, txtValor);
    // The box is editable, so its text is looked up in the list: free text gives -1 and is
    // refused. The first character of the matched entry is what goes into the item, "2" for the
    // second one.
    const int posse = cboCodigoPosse->findText(cboCodigoPosse->currentText());
    if (!completo_ && posse < 0)
        return recusa(u"É necessário informar o código de posse da mercadoria."_s, nullptr);

    ItemInventario item;
    item.codigo = lblCodigo->text().toLongLong();
    item.descricao = txtDescricao->text();
    item.unidade = completo_ ? cboUnidade->currentText() : txtUnidade->text();
    item.quantidade = *quantidade;
    // valor is in cents, so 1250 is stored as 12.5. While the text is still the one defineValor
    // wrote, the value it came from is stored again, which keeps decimals past the cent that the
    // box does not show.
    item.valor = valorCarregado_ && txtValor->text() == valorCarregado_->first
                     ? valorCarregado_->second
                     : double(valor) / 100.0;
    item.comTipi = completo_;
    if (completo_) {
        item.tipi = txtTipi->text();
    } else {
        item.codProduto = txtCodigo->text();
        item.posse = cboCodigoPosse->itemText(posse).left(1);
    }
    try {
        // The code returned replaces the 0 of a new item; itemGravado needs it to key the row.
        item.codigo =
            GravaItemInventario(ConexaoBanco, CodEmpresaAtual, inventario_->anoSelecionado(), item);
    } catch (const ErroBanco& e) {
        Mensagem(u"O item não foi gravado: "_s + e.descricao(), BotoesMensagem::Ok,
                 IconeMensagem::Critico);
        return;
    }
    inventario_->itemGravado(item);
    // lblCodigo still holds the code the dialog was opened with, as only item.codigo was replaced.
    // A changed item closes the dialog; with 0 the boxes are emptied and the next save is again a
    // new item.
    if (lblCodigo->text() != u"0"_s) {
        accept();
        return;
    }
    // Emptying the code box of the complete inventory runs its level rule, which asks for the
    // next item's code.
    for (QLineEdit* caixa : {txtDescricao, txtQuantidade, txtValor, txtUnidade, txtCodigo, txtTipi})
        caixa->clear();
    // Clearing the box does not reset the Tag, because unidadeMudou ignores text that is no
    // number; without this line the last unit code would remain.
    txtUnidade->setProperty("Tag", QVariant());
    txtDescricao->setFocus();
}
