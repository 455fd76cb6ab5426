/*
 * Moves a partner between the entry fields, a row of the list and the values for the database.
 * IncluiSocio checks the fields and turns them into a row, DevolveSocioAosCampos turns a row back
 * into fields, and ConfereListaSocios judges the list as a whole before SociosDaLista and
 * ValoresSocio turn it into data. The rows are the only store in between, so the cell numbers must
 * agree in all of these functions. Percentages and amounts stay as typed text in the cells and are
 * compared as whole cents.
 */
#include "ListaSocios.h"

#include "Campos.h"
#include "DadosEmpresa.h"
#include "RecusaCampo.h"
#include "core/buscas/ListasPequenas.h"
#include "core/interface/MascaraTexto.h"
#include "core/interface/Mensagens.h"
#include "core/interface/NumeroDaCaixa.h"
#include "core/interface/mod_Formatacao.h"
#include "core/programa/Centavos.h"
#include "core/programa/mod_Inicializacao.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The last of the 17 columns. IncluiSocio writes it as the final entry of its cell list, so a cell
// added before it moves this number too.
constexpr int CelulaCodigo = 16;

// The text is taken by value, so ConverteValor works on a copy and the box or cell it came from
// keeps what it shows.
qint64 CentavosDe(QString texto, const QString& campo)
{
    return Centavos(ConverteValor(texto, campo));
}

// The text boxes that IncluiSocio empties after a partner is listed. The function and state boxes
// are missing because they are combo boxes and are reset there separately. A new text box has to
// be added here, or it would carry one partner's text over to the next.
QList<QLineEdit*> Caixas(const CamposSocio& c)
{
    return {c.nome,           c.cpf,         c.percentual,  c.valor,       c.localNascimento,
            c.dataNascimento, c.logradouro,  c.numero,      c.complemento, c.cep,
            c.cidade,         c.dependentes, c.contribuicao};
}

} // namespace

// The widgets are created without a parent in the initializers and get one when the body places
// them in the window's layout. The state and function lists start empty; PreencheListasSocio fills
// them later.
CamposSocio::CamposSocio(QWidget* janela, bool comTitulos)
    : nome(CaixaTexto(QStringLiteral("txtSocios_NomeCompleto"))),
      cpf(CaixaMascara(QStringLiteral("txtSocios_CPFSocio"), 14, MascaraCPFKeyPress)),
      funcao(Lista(QStringLiteral("cboSocios_FuncaoSociedade"), {}, true)),
      percentual(
          CaixaMascara(QStringLiteral("txtSocios_PercentualEmpresa"), 20, MascaraValorKeyPress)),
      valor(CaixaMascara(QStringLiteral("txtSocios_ValorEmpresa"), 20, MascaraValorKeyPress)),
      localNascimento(CaixaTexto(QStringLiteral("txtSocios_LocalNascimento"))),
      dataNascimento(
          CaixaMascara(QStringLiteral("txtSocios_DataNascimento"), 10, MascaraDataKeyPress)),
      logradouro(CaixaTexto(QStringLiteral("txtSocios_Logradouro"))),
      numero(CaixaTexto(QStringLiteral("txtSocios_Numero"))),
      complemento(CaixaTexto(QStringLiteral("txtSocios_Complemento"))),
      cep(CaixaMascara(QStringLiteral("txtSocios_Cep"), 9, MascaraCEPKeyPress)),
      cidade(CaixaTexto(QStringLiteral("txtSocios_Cidade"))),
      estado(Lista(QStringLiteral("cboSocios_Estado"))),
      dependentes(Caixa(QStringLiteral("txtDependentes"))),
      contribuicao(CaixaMascara(QStringLiteral("txtContribuicao"), 20, MascaraValorKeyPress)),
      lista(new QTreeWidget)
{
    // The function box takes capitals and refuses the apostrophe, as the name does.
    AplicaMascaraTexto(funcao->lineEdit());
    funcao->setEditText(QString());
    // The contribution keeps the caret where it falls when reached, as the dependants do.
    contribuicao->findChild<MascaraCaixaTexto*>()->defineSelecionaAoEntrar(false);
    lista->setObjectName(QStringLiteral("lvwSocios_Socios"));
    lista->setRootIsDecorated(false);
    lista->setColumnCount(17);
    lista->setHeaderLabels({QStringLiteral("Nome"), QStringLiteral("CPF"),
                            QStringLiteral("Função na sociedade"), QStringLiteral("Porcentual"),
                            QStringLiteral("Valor")});
    // Columns 5 to 16 are data storage: they have no heading and stay hidden, but the other
    // functions read the rest of the partner and the stored code from them.
    for (int c = 5; c < 17; ++c)
        lista->setColumnHidden(c, true);

    auto* layout = new QVBoxLayout(janela);
    auto* campos = new QWidget;
    GradeCampos g(campos);
    // Placed by exactly one of the two calls below: after the CPF without headings, or at the end
    // under its own heading. The order of the calls to g is the order of the fields.
    const auto participacao = [&] {
        if (comTitulos)
            g.secao(QStringLiteral("Participação do sócio ou titular nesta empresa"));
        g.campo(QStringLiteral("Função na sociedade"), funcao);
        g.campo(QStringLiteral("Porcentual"), percentual);
        g.campo(QStringLiteral("Valor"), valor);
    };
    if (comTitulos)
        g.secao(QStringLiteral("Dados de identificação e localização do sócio ou titular"));
    g.campo(QStringLiteral("Nome completo do sócio"), nome);
    g.campo(QStringLiteral("CPF"), cpf);
    if (!comTitulos)
        participacao();
    g.campo(QStringLiteral("Naturalidade"), localNascimento);
    g.campo(QStringLiteral("Data nascimento"), dataNascimento);
    g.campo(QStringLiteral("Logradouro"), logradouro);
    g.campo(QStringLiteral("Número"), numero);
    g.campo(QStringLiteral("Complemento"), complemento);
    g.campo(QStringLiteral("CEP"), cep);
    g.campo(QStringLiteral("Cidade"), cidade);
    g.campo(QStringLiteral("Estado"), estado);
    g.campo(QStringLiteral("Dependentes"), dependentes);
    g.campo(QStringLiteral("Valor de sua contribuição INSS"), contribuicao);
    if (comTitulos)
        participacao();
    layout->addWidget(campos);
    layout->addWidget(
        Rotulo(QStringLiteral("lblLista"), QStringLiteral("Lista de sócios/titulares da empresa "
                                                          "atual")));
    layout->addWidget(lista, 1);
}

// Only an empty box is filled, so calling this again keeps what the user has already chosen or
// typed.
void PreencheListasSocio(QComboBox* estado, QComboBox* funcao)
{
    if (estado->count() == 0) {
        CarregaListaUF(estado);
        // Qt makes the first entry current when items go into an empty combo box; without this a
        // state would appear chosen that nobody picked. The function box gets its text emptied
        // below for the same reason.
        estado->setCurrentIndex(-1);
    }
    if (funcao->count() == 0) {
        funcao->addItems(ListaFuncoesSociedade());
        funcao->setEditText(QString());
    }
}

// Nothing is changed until every check has passed, so a refusal leaves both the fields and the
// list as they were. The code is only carried along in the row: a partner taken out by
// DevolveSocioAosCampos keeps its identity if the caller passes the returned code back here.
bool IncluiSocio(const CamposSocio& c, const QString& codigo, bool funcaoDaLista)
{
    QTreeWidget* lista = c.lista;
    // Compares the cell's whole text exactly, so capitals and punctuation count.
    const auto naLista = [lista](int coluna, const QString& texto) {
        for (int i = 0; i < lista->topLevelItemCount(); ++i)
            if (lista->topLevelItem(i)->text(coluna) == texto)
                return true;
        return false;
    };
    if (c.nome->text().isEmpty())
        return RecusaCampo(QStringLiteral("Informe o nome do sócio a ser incluído."), c.nome);
    if (naLista(0, c.nome->text()))
        return RecusaCampo(QStringLiteral("Não é possível cadastrar dois sócios sob o mesmo nome."),
                           c.nome);
    if (funcaoDaLista && c.funcao->findText(c.funcao->currentText(), Qt::MatchExactly) < 0)
        return RecusaCampo(QStringLiteral("Informe corretamente a Função do sócio a ser incluído."),
                           c.funcao);
    if (!ConfereDocumento(c.cpf, Documento::CPF,
                          QStringLiteral("Informe corretamente o CPF do sócio a ser incluído.")))
        return false;
    if (naLista(1, c.cpf->text()))
        return RecusaCampo(QStringLiteral("Não é possível cadastrar dois sócios sob o mesmo CPF."),
                           c.cpf);
    if (c.funcao->currentText().isEmpty())
        return RecusaCampo(
            QStringLiteral("Seleciona a função mais semelhante a exercida pelo sócio a "
                           "ser incluído."),
            c.funcao);
    // In whole cents, so that the comparisons and the sum below are exact; 33,33 becomes 3333.
    const qint64 percentual = CentavosDe(c.percentual->text(), NomeDaCaixa(c.percentual));
    if (percentual <= 0)
        return RecusaCampo(
            QStringLiteral("Informe o porcentual na sociedade referente ao sócio a ser "
                           "incluído."),
            c.percentual);
    // Tested before the sum so that a single excessive percentage gets its own message, even when
    // the list is empty.
    if (percentual > Centavos(100.0))
        return RecusaCampo(
            QStringLiteral("O porcentual na sociedade não deve exceder 100 por cento"),
            c.percentual);
    // The new partner counts together with the rows already listed. With 60,00 and 30,00 in the
    // list, 10,00 gives 10000 cents and passes, while 10,01 gives 10001 and is refused. Less than
    // 100% is accepted here, since more partners may follow; ConfereListaSocios demands the exact
    // total.
    qint64 soma = percentual;
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        soma += CentavosDe(lista->topLevelItem(i)->text(3), u"participacao"_s);
    if (soma > Centavos(100.0))
        return RecusaCampo(
            QStringLiteral("A soma dos porcentuais dos sócios não deve exceder 100%."),
            c.percentual);
    // Here the value only has to differ from zero; its sum with the other partners' values is
    // compared with the capital in ConfereListaSocios.
    if (CentavosDe(c.valor->text(), NomeDaCaixa(c.valor)) == 0)
        return RecusaCampo(QStringLiteral("Informe o capital na sociedade referente ao sócio a ser "
                                          "incluído."),
                           c.valor);
    // The position in this list is the cell number that the other functions read: 2 is the
    // function, 12 the state, 15 stays empty and 16 is the code. Inserting an entry in the middle
    // shifts the ones after it.
    QStringList celulas = {c.nome->text(),
                           c.cpf->text(),
                           c.funcao->currentText(),
                           c.percentual->text(),
                           c.valor->text(),
                           c.localNascimento->text(),
                           c.dataNascimento->text(),
                           c.logradouro->text(),
                           c.numero->text(),
                           c.complemento->text(),
                           c.cep->text(),
                           c.cidade->text(),
                           c.estado->currentText(),
                           c.dependentes->text(),
                           c.contribuicao->text(),
                           QString(),
                           codigo};
    // Constructing the item with the tree as its parent appends it and hands it over to the tree,
    // which is why the pointer isn't kept.
    new QTreeWidgetItem(lista, celulas);
    for (QLineEdit* caixa : Caixas(c))
        caixa->clear();
    c.estado->setCurrentIndex(-1);
    c.funcao->setCurrentIndex(-1);
    c.funcao->setEditText(QString());
    c.nome->setFocus();
    return true;
}

// Removes nothing itself: the caller gets the item and decides. The result is also null, without a
// message, when the list has rows but none is current, so it must be tested before use.
QTreeWidgetItem* SocioARemover(QTreeWidget* lista)
{
    if (lista->topLevelItemCount() == 0) {
        Mensagem(QStringLiteral("Não há itens na lista de sócios ou titulares."),
                 BotoesMensagem::Ok, IconeMensagem::Exclamacao, QStringLiteral("Aviso"));
        lista->setFocus();
        return nullptr;
    }
    return lista->currentItem();
}

// The row is deleted once its cells are copied, so that including the partner again doesn't meet
// its own name and CPF as duplicates or count its percentage twice. Until then the partner exists
// only in the fields. An empty result means that no row was current; a partner not stored yet
// returns "0".
QString DevolveSocioAosCampos(const CamposSocio& c)
{
    QTreeWidgetItem* item = c.lista->currentItem();
    if (c.lista->topLevelItemCount() == 0 || !item)
        return {};
    // Pairs each text box with its cell. Cells 2 and 12 are absent because the function and the
    // state go into combo boxes, which are handled below.
    const QList<std::pair<QLineEdit*, int>> caixas = {{c.nome, 0},
                                                      {c.cpf, 1},
                                                      {c.percentual, 3},
                                                      {c.valor, 4},
                                                      {c.localNascimento, 5},
                                                      {c.dataNascimento, 6},
                                                      {c.logradouro, 7},
                                                      {c.numero, 8},
                                                      {c.complemento, 9},
                                                      {c.cep, 10},
                                                      {c.cidade, 11},
                                                      {c.dependentes, 13},
                                                      {c.contribuicao, 14}};
    for (const auto& [caixa, celula] : caixas)
        caixa->setText(item->text(celula));
    c.estado->setCurrentIndex(-1);
    // Matched by the first two characters, so the entry is found even if the rest of its text
    // differs from the cell's. With no match the box stays without a choice.
    for (int i = 0; i < c.estado->count(); ++i)
        if (c.estado->itemText(i).left(2) == item->text(12).left(2))
            c.estado->setCurrentIndex(i);
    const int funcao = c.funcao->findText(item->text(2));
    c.funcao->setCurrentIndex(funcao);
    // The function may have been typed by hand and not be in the list; findText then gives -1 and
    // the text is written back so that it isn't lost.
    if (funcao < 0)
        c.funcao->setEditText(item->text(2));
    // Read before the delete, after which the item can no longer be used.
    const QString codigo = item->text(CelulaCodigo);
    delete item;
    c.nome->setFocus();
    return codigo;
}

// The values are compared only when a capital is passed. The test is for its presence, so a given
// capital of 0 is still compared.
bool ConfereListaSocios(QTreeWidget* lista, std::optional<qint64> capitalCentavos)
{
    if (lista->topLevelItemCount() == 0)
        return RecusaCampo(QStringLiteral("É necessário cadastrar ao menos um sócio ou titular"),
                           lista);
    qint64 percentuais = 0;
    qint64 valores = 0;
    for (int i = 0; i < lista->topLevelItemCount(); ++i) {
        percentuais += CentavosDe(lista->topLevelItem(i)->text(3), u"participacao"_s);
        valores += CentavosDe(lista->topLevelItem(i)->text(4), u"socios.capital"_s);
    }
    // The total must be exact: three partners at 33,33 add up to 9999 cents and are refused, while
    // 33,34 with two at 33,33 gives 10000 and passes.
    if (percentuais != Centavos(100.0))
        return RecusaCampo(QStringLiteral("Verifique os porcentuais dos sócios.\rA soma das "
                                          "participações deve ser igual a 100%."),
                           lista);
    if (capitalCentavos && valores != *capitalCentavos)
        return RecusaCampo(
            QStringLiteral("Verifique a composição do capital do social.\rA soma dos "
                           "valores de cada sócio deve ser igual ao total do capital "
                           "social."),
            lista);
    return true;
}

// Cells 0 to 14 fill the structure by position, so their order must follow the order of its
// fields. The code in cell 16 is not included; the result keeps the order of the rows, so
// CodigoSocioDaLinha with the same index gives it.
QVector<SocioNovaEmpresa> SociosDaLista(const QTreeWidget* lista)
{
    QVector<SocioNovaEmpresa> socios;
    for (int i = 0; i < lista->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* l = lista->topLevelItem(i);
        socios.append({l->text(0), l->text(1), l->text(2), l->text(3), l->text(4), l->text(5),
                       l->text(6), l->text(7), l->text(8), l->text(9), l->text(10), l->text(11),
                       l->text(12), l->text(13), l->text(14)});
    }
    return socios;
}

// The row must exist, as the item is used without a test. Text that is no number gives 0, the same
// as a partner not stored yet.
int CodigoSocioDaLinha(const QTreeWidget* lista, int linha)
{
    return lista->topLevelItem(linha)->text(CelulaCodigo).toInt();
}

// Fifteen columns, matched by position with the list that ValoresSocio returns; a change to one
// must be made in the other at the same place.
const QString ColunasSocioSQL =
    QStringLiteral("nome, cpf, funcao, participacao, capital, local_nascimento, data_nascimento, "
                   "logradouro, numero, complemento, cep, cidade, uf, dependentes, contribuicao");

QVariantList ValoresSocio(const SocioNovaEmpresa& s)
{
    // Copies for ConverteValor to work on, as the partner itself is const.
    QString percentual = s.percentual, valor = s.valor, contribuicao = s.contribuicao;
    const QDate nascimento = LeDataDigitada(s.dataNascimento);
    // The number of dependants: the digits it begins with.
    QString dependentes;
    // "2 filhos" gives 2; a text that starts with no digit, or an empty one, leaves the string
    // empty and is stored as 0.
    for (const QChar ch : s.dependentes.trimmed()) {
        if (!ch.isDigit())
            break;
        dependentes += ch;
    }
    // Punctuation is removed from copies, because remove changes the string it is called on: a CEP
    // shown as 01310-100 is stored as 01310100. The partner's name goes along with each amount to
    // tell whose it is.
    return {s.nome,
            QString(s.cpf).remove(u'.').remove(u'-'),
            s.funcao.toUpper(),
            ConverteValor(percentual, u"participacao"_s, u" do sócio %1"_s.arg(s.nome)),
            ConverteValor(valor, u"socios.capital"_s, u" do sócio %1"_s.arg(s.nome)),
            s.localNascimento,
            nascimento.isValid() ? nascimento : QDate(1900, 1, 1),
            s.logradouro,
            s.numero,
            s.complemento,
            QString(s.cep).remove(u'-'),
            s.cidade,
            SiglaUF(s.estado),
            dependentes.toInt(),
            ConverteValor(contribuicao, u"contribuicao"_s, u" do sócio %1"_s.arg(s.nome))};
}
