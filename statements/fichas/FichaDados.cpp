/*
 * Draws a one-page sheet of labels and field texts from a fixed layout table and keeps it in step
 * with the window whose fields it shows. The print window finds that opener by object name, reads
 * its fields by name and listens to their changes; each change rereads the whole set and hands the
 * base window a new model. Texts and rows are paired only by index, so the texts have to be
 * gathered in the order of the layout's rows.
 */
#include "FichaDados.h"

#include "books/termos/TermosLivro.h"
#include "core/relatorio/CanvasRelatorio.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

// The table is a function-local static, built on the first call and kept until the program ends.
// The model and the print window store references to it, so a layout with a shorter life would
// leave them dangling. Rows stand 10 apart from 38 to 248, between the title band that ends at 35
// and the frame's bottom at 269.
const LayoutFicha& FichaEmpresa()
{
    static const LayoutFicha f{u"frmRelEmpresa",
                               u"frmEdLocEmpresa",
                               u"DADOS DA EMPRESA",
                               55,
                               {
                                   {38, u"Nome da Empresa: ", 69, u"txtEmpresa_NomeEmpresa"},
                                   {48, u"Tipo de Logradouro: ", 70, u"cboTipoLogradouro"},
                                   {58, u"Logradouro: ", 70, u"txtEmpresa_Logradouro"},
                                   {68, u"Número: ", 70, u"txtEmpresa_Numero"},
                                   {78, u"Complemento: ", 70, u"txtEmpresa_Complemento"},
                                   {88, u"Estado: ", 70, u"cboEmpresa_EstadoLoc"},
                                   {98, u"CEP: ", 70, u"txtEmpresa_Cep"},
                                   {108, u"Bairro: ", 70, u"txtEmpresa_Bairro"},
                                   {118, u"Cidade: ", 70, u"cboMunicipio"},
                                   {128, u"CNPJ: ", 70, u"txtCNPJ"},
                                   {138, u"Inscrição Municipal: ", 70, u"txtIM"},
                                   {148, u"Inscrição Estadual: ", 70, u"txtInscricaoEstadual"},
                                   {158, u"NIRE: ", 70, u"txtNIRE"},
                                   {168, u"Data de Registro na Junta: ", 86, u"txtDataReg"},
                                   {178, u"Crédito de ICMS? ", 70, u"cboCreditoICMS"},
                                   {188, u"Crédito de IPI? ", 70, u"cboCreditoIPI"},
                                   {198, u"DDD: ", 70, u"txtEmpresa_ddd1"},
                                   {208, u"Telefone 1: ", 70, u"txtEmpresa_Telefone1"},
                                   {218, u"DDD: ", 70, u"txtEmpresa_ddd2"},
                                   {228, u"Telefone 2: ", 70, u"txtEmpresa_Telefone2"},
                                   {238, u"E-mail: ", 70, u"txtEmpresa_Email"},
                                   {248, u"WebSite: ", 70, u"txtEmpresa_Website"},
                               }};
    return f;
}

// The field names are looked up inside this layout's own opener, so cboMunicipio here and in the
// company's sheet are separate boxes. A name that matches no field does not fail: the row prints
// its label with an empty value.
const LayoutFicha& FichaContabilista()
{
    static const LayoutFicha f{u"frmRelContabilista",
                               u"frmContabilista",
                               u"DADOS DO CONTABILISTA",
                               35,
                               {
                                   {38, u"Nome ou denominação: ", 79, u"txtNome"},
                                   {48, u"CPF: ", 70, u"txtCPF"},
                                   {58, u"CNPJ: ", 70, u"txtCNPJ"},
                                   {68, u"CRC: ", 70, u"txtCRC"},
                                   {78, u"Estado do CRC: ", 70, u"cboEstadoCRC"},
                                   {88, u"Município: ", 70, u"cboMunicipio"},
                                   {98, u"Bairro: ", 70, u"txtBairro"},
                                   {108, u"Endereço: ", 70, u"txtEndereco"},
                                   {118, u"Número: ", 70, u"txtNumero"},
                                   {128, u"Complemento: ", 70, u"txtComplemento"},
                                   {138, u"CEP: ", 70, u"txtCEP"},
                                   {148, u"DDD: ", 70, u"txtDDD"},
                                   {158, u"Telefone: ", 70, u"txtTelefone"},
                                   {168, u"E-mail: ", 70, u"txtEmail"},
                               }};
    return f;
}

// Keeps a reference to the layout, which must outlive the model, but owns the texts. The list may
// be shorter than the rows.
ModeloFicha::ModeloFicha(const LayoutFicha& layout, QStringList valores)
    : layout_(layout), valores_(std::move(valores))
{
}

QString ModeloFicha::titulo() const
{
    return u"Dados da Empresa"_s;
}

void ModeloFicha::desenhaPagina(CanvasRelatorio& c, int, Destino) const
{
    c.retangulo(15, 17, 195, 269);
    c.retangulo(15, 17, 195, 35);
    c.fonte(u"Tahoma"_s, 34);
    c.negrito(false);
    c.imprimeEm(layout_.xTitulo, 20, QString::fromUtf16(layout_.titulo));
    c.tamanho(14);
    for (int i = 0; i < layout_.linhas.size(); ++i) {
        const LinhaFicha& l = layout_.linhas[i];
        c.negrito(true);
        c.imprimeEm(18, l.y, QString::fromUtf16(l.rotulo));
        c.negrito(false);
        // value(i) gives an empty string past the end of the list, so a model built without texts
        // draws its labels alone; operator[] would be out of range there.
        c.imprimeEm(l.xValor, l.y, valores_.value(i));
    }
}

namespace {

// The opener: the shown window of that name, or any of that name.
QWidget* JanelaAberta(const QString& nome)
{
    QWidget* achada = nullptr;
    // The first window of the name is taken whatever its state, and a visible one found later
    // replaces it; a hidden one does not. With one hidden and one shown, the shown one wins in
    // either order. No match gives null.
    for (QWidget* w : QApplication::allWidgets())
        if (w->objectName() == nome && (!achada || w->isVisible()))
            achada = w;
    return achada;
}

} // namespace

// The base needs a model before the opener is known, so it starts with one without texts, which
// tomaTextos replaces if the opener is found.
frmRelFicha::frmRelFicha(const LayoutFicha& layout, QWidget* parent)
    : frmImpressao(QString::fromUtf16(layout.janela), u"Dados da Empresa"_s,
                   std::make_shared<ModeloFicha>(layout, QStringList()), parent),
      layout_(layout), origem_(JanelaAberta(QString::fromUtf16(layout.origem)))
{
    // One sheet: no page buttons.
    for (QPushButton* b : {cmdPrimeira, cmdRetornar, cmdAvancar, cmdUltima})
        b->hide();
    tomaTextos();
    if (!origem_)
        return;
    // A line edit is tried before a combo box, the same order as in tomaTextos, so the field
    // listened to is the field read. Qt drops the connections when either end is destroyed.
    for (const LinhaFicha& l : layout_.linhas) {
        const QString nome = QString::fromUtf16(l.campo);
        if (auto* t = origem_->findChild<QLineEdit*>(nome))
            connect(t, &QLineEdit::textChanged, this, &frmRelFicha::tomaTextos);
        else if (auto* c = origem_->findChild<QComboBox*>(nome))
            connect(c, &QComboBox::currentTextChanged, this, &frmRelFicha::tomaTextos);
    }
}

// Rereads every field and not just the changed one, since a model takes the full list. origem_ is
// a QPointer and turns null when the opener is destroyed, so a later call leaves the last model in
// place.
void frmRelFicha::tomaTextos()
{
    if (!origem_)
        return;
    QStringList valores;
    // Each row adds exactly one text, blank when its field is missing. Skipping a missing third
    // field would print the fourth value beside the third label.
    for (const LinhaFicha& l : layout_.linhas) {
        const QString nome = QString::fromUtf16(l.campo);
        if (auto* t = origem_->findChild<QLineEdit*>(nome))
            valores << t->text();
        else if (auto* c = origem_->findChild<QComboBox*>(nome))
            valores << c->currentText();
        else
            valores << QString();
    }
    defineModelo(std::make_shared<ModeloFicha>(layout_, valores));
    pedeRedesenho();
}

// Differs from TermoEncerramento only in the first argument given to TermoCaixa, true here and
// false there.
void frmRelFicha::TermoAbertura(CanvasRelatorio& canvas, const DadosTermo& dados) const
{
    DesenhaTermo(canvas, dados, TermoCaixa(true, false));
}

void frmRelFicha::TermoEncerramento(CanvasRelatorio& canvas, const DadosTermo& dados) const
{
    DesenhaTermo(canvas, dados, TermoCaixa(false, false));
}
