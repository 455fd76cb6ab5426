#include "BuscaGenerica.h"

#include <QTreeWidget>

#include "core/banco/ExecutaSQL.h"
#include "core/banco/Recordset.h"
#include "core/banco/mod_FuncsSQL.h"
#include "core/interface/JanelaDisponivel.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/interface/TeclasControle.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"
#include "frmBuscaGenerica.h"

#include <QDate>
#include <QLabel>
#include <QLocale>
#include <functional>

namespace {

// The text of one further column of a row, from the current record.
using Celula = std::function<QString(QSqlDatabase conn, const Recordset& rs)>;

// How one kind lays out its list and builds each row.
struct TipoBusca {
    QVector<ColunaBusca> colunas;
    QString campoCodigo;
    // The field the row key is made from and whether it is written as a number.
    QString campoChave;
    bool chaveNumerica = false;
    QVector<Celula> subitens;
};

Celula Texto(const QString& campo)
{
    return [campo](QSqlDatabase, const Recordset& rs) { return rs.text(campo); };
}

// "<code> - <description>", as the states, coded values and CFOP show.
Celula CodigoEDescricao(const QString& codigo, const QString& descricao)
{
    return [codigo, descricao](QSqlDatabase, const Recordset& rs) {
        return rs.text(codigo) + QStringLiteral(" - ") + rs.text(descricao);
    };
}

// The name of the person of that code, in whichever company; empty when there is none.
Celula NomePessoa(const QString& campo)
{
    return [campo](QSqlDatabase conn, const Recordset& rs) {
        return ValorSQL(conn,
                        QStringLiteral("SELECT TOP 1 DsPessoa FROM CGePessoa WHERE CdPessoa = ?"),
                        {rs.text(campo)})
            .toString();
    };
}

// sim when the field is exactly valor, otherwise nao (an empty field included).
Celula Indicador(const QString& campo, const QString& valor, const QString& sim, const QString& nao)
{
    return [=](QSqlDatabase, const Recordset& rs) { return rs.text(campo) == valor ? sim : nao; };
}

// The pattern "##,#0.00" with the separators of the regional settings.
QString FormataMoeda(double valor)
{
    return QLocale().toString(valor, 'f', 2);
}

// The invoice form's own code search selects fewer fields: the columns of the fields it leaves
// out stay empty.
Celula ValorOuAConcluir(const QString& campo)
{
    return [campo](QSqlDatabase, const Recordset& rs) {
        if (!rs.hasField(campo))
            return QString();
        const double valor = rs.field(campo).toDouble();
        return valor > 0 ? FormataMoeda(valor) : QStringLiteral("A CONCLUIR");
    };
}

// An amount in the regional form.
Celula Valor(const QString& campo)
{
    return [campo](QSqlDatabase, const Recordset& rs) {
        return FormataMoeda(rs.field(campo).toDouble());
    };
}

// The value of the current company's journal entry that the invoice names; empty when the
// invoice names none or the entry is not found.
Celula ValorLancamento(const QString& campo)
{
    return [campo](QSqlDatabase conn, const Recordset& rs) {
        if (!rs.hasField(campo))
            return QString();
        bool ok = false;
        const qint64 codigo = rs.field(campo).toLongLong(&ok);
        if (!ok)
            return QString();
        const QVariant valor = ValorSQL(
            conn,
            QStringLiteral("SELECT valor FROM lancamentos WHERE codigo = ? AND codempresa = ?"),
            {codigo, CodEmpresaAtual});
        return valor.isNull() ? QString() : FormataMoeda(valor.toDouble());
    };
}

// The short date of the regional settings; empty for an empty field.
Celula Data(const QString& campo)
{
    return [campo](QSqlDatabase, const Recordset& rs) {
        if (!rs.hasField(campo))
            return QString();
        const QVariant valor = rs.field(campo);
        if (valor.isNull())
            return QString();
        const QDate dia = valor.metaType().id() == QMetaType::QString
                              ? QDate::fromString(valor.toString().left(10), Qt::ISODate)
                              : valor.toDate();
        return dia.isValid() ? QLocale().toString(dia, QLocale::ShortFormat) : valor.toString();
    };
}

ColunaBusca Coluna(const char* titulo, const char* chave, int largura)
{
    return {QString::fromUtf8(titulo), QString::fromUtf8(chave), largura};
}

// The code column that every kind begins with, shown (1000 twips) or not.
ColunaBusca ColunaCodigo(int largura)
{
    return Coluna("Código", "Codigo", largura);
}

// A kind whose code is shown and whose key is the code as a number.
TipoBusca Numerico(QVector<ColunaBusca> colunas, const QString& codigo, QVector<Celula> subitens,
                   const QString& campoChave = QString())
{
    colunas.prepend(ColunaCodigo(1000));
    return {colunas, codigo, campoChave.isEmpty() ? codigo : campoChave, true, subitens};
}

// A kind whose code is hidden behind its description and whose key is the code as it stands.
TipoBusca Oculto(QVector<ColunaBusca> colunas, const QString& codigo, QVector<Celula> subitens)
{
    colunas.prepend(ColunaCodigo(0));
    return {colunas, codigo, codigo, false, subitens};
}

// Kinds 1 to 17, in order.
const QVector<TipoBusca>& Tipos()
{
    static const QVector<TipoBusca> tipos = {
        Numerico({Coluna("Descrição", "Descricao", 4500)}, QStringLiteral("Codigo"),
                 {Texto(QStringLiteral("Nome"))}),
        Numerico({Coluna("Nome", "Nome", 4500)}, QStringLiteral("CdPessoa"),
                 {Texto(QStringLiteral("DsPessoa"))}),
        Oculto({Coluna("UF", "UF", 5500)}, QStringLiteral("CdEscolha"),
               {CodigoEDescricao(QStringLiteral("CdEscolha"), QStringLiteral("DsEscolha"))}),
        Oculto({Coluna("Cidade", "Cidade", 5500)}, QStringLiteral("Codigo"),
               {Texto(QStringLiteral("Cidade"))}),
        Oculto({Coluna("UF", "UF", 500), Coluna("Cidade", "Cidade", 5000)},
               QStringLiteral("Codigo"),
               {Texto(QStringLiteral("Estado")), Texto(QStringLiteral("Cidade"))}),
        Oculto({Coluna("Produto", "Produto", 5500)}, QStringLiteral("CdProduto"),
               {Texto(QStringLiteral("DsProduto"))}),
        Oculto({Coluna("Unidade", "Unidade", 5500)}, QStringLiteral("CdUnidade"),
               {Texto(QStringLiteral("DsUnidade"))}),
        Oculto({Coluna("Tributo", "Tributo", 1000), Coluna("Situação", "Situacao", 4500)},
               QStringLiteral("CdPeriodo"),
               {Texto(QStringLiteral("CdTributo")), Texto(QStringLiteral("SitPer"))}),
        Oculto({Coluna("Período", "Periodo", 1000),
                Coluna("Estabelecimento", "Estabelecimento", 3500),
                Coluna("Indicador", "Indicador", 1000)},
               QStringLiteral("CdLancamento"),
               {Texto(QStringLiteral("CdPeriodo")), NomePessoa(QStringLiteral("CdPessoa")),
                Indicador(QStringLiteral("indicadorDC"), QStringLiteral("C"),
                          QStringLiteral("Crédito"), QStringLiteral("Débito"))}),
        Oculto({Coluna("Estabelecimento", "Estabelecimento", 2500), Coluna("E/S", "ES", 1000),
                Coluna("Nº Doc.", "NrDoc", 900), Coluna("Valor Produtos/Serviços", "VlAdm", 1300),
                Coluna("Valor total da Nota", "valor", 1200),
                Coluna("Data de emissão", "DtEmissao", 1500)},
               QStringLiteral("CdDoc"),
               {NomePessoa(QStringLiteral("CdPessoa")),
                Indicador(QStringLiteral("IndicadorES"), QStringLiteral("E"),
                          QStringLiteral("Entrada"), QStringLiteral("Saída")),
                Texto(QStringLiteral("NrDoc")), ValorOuAConcluir(QStringLiteral("VlAdm")),
                ValorLancamento(QStringLiteral("CodNotaSS_LP")),
                Data(QStringLiteral("DtEmissao"))}),
        Oculto({Coluna("Descrição", "Descricao", 5500)}, QStringLiteral("CdEscolha"),
               {CodigoEDescricao(QStringLiteral("CdEscolha"), QStringLiteral("DsEscolha"))}),
        Oculto({Coluna("Descrição", "Descricao", 5500)}, QStringLiteral("codigo"),
               {CodigoEDescricao(QStringLiteral("codigo"), QStringLiteral("descricao"))}),
        Numerico({Coluna("Nome", "Nome", 4500), Coluna("CNPJ/CPF", "CdCNPJ", 1500)},
                 QStringLiteral("CdPessoa"),
                 {Texto(QStringLiteral("DsPessoa")), Texto(QStringLiteral("CdCNPJ"))}),
        Numerico({Coluna("Nome", "Nome", 4500)}, QStringLiteral("CdPessoa"),
                 {Texto(QStringLiteral("DsPessoa"))}),
        Numerico({Coluna("Descrição", "descricao", 1500)}, QStringLiteral("CodigoTipi"),
                 {Texto(QStringLiteral("descricao"))}, QStringLiteral("Codigo")),
        Numerico({Coluna("Descrição", "descricao", 1500)}, QStringLiteral("codigo_empresa"),
                 {Texto(QStringLiteral("nome_empresa"))}),
        Numerico({Coluna("Nome", "nome", 1500)}, QStringLiteral("codigo_socio"),
                 {Texto(QStringLiteral("nome"))}),
    };
    return tipos;
}

// The compensation records of the compensation window: code, description, amount and entry date.
const TipoBusca& TipoCompensacoes()
{
    static const TipoBusca tipo =
        Numerico({Coluna("Descrição", "Descricao", 4500), Coluna("Valor", "Compensacao", 1500),
                  Coluna("Data de Entrada", "DtEntrada", 1300)},
                 QStringLiteral("CodCompensacao"),
                 {Texto(QStringLiteral("Descricao")), Valor(QStringLiteral("Compensacao")),
                  Data(QStringLiteral("DtEntrada"))});
    return tipo;
}

// The layout of a kind the program lists.
const TipoBusca& LayoutTipo(qint32 tipo)
{
    return tipo == TipoBuscaCompensacoes ? TipoCompensacoes() : Tipos()[tipo - 1];
}

qint32 UltimoTipoBusca(Programa programa)
{
    return programa == Programa::Tervano ? 16 : 17;
}

// "C" and the code; a numeric key writes the number with a blank for its sign ("0012" gives
// "C 12"). A code that is no whole number follows the letter unchanged.
QString ChaveLinha(const QString& codigo, bool numerica)
{
    bool ok = false;
    const qint64 numero = numerica ? codigo.trimmed().toLongLong(&ok) : 0;
    if (!ok)
        return QStringLiteral("C") + codigo;
    return QStringLiteral("C") + (numero < 0 ? QString() : QStringLiteral(" ")) +
           QString::number(numero);
}

LinhaBusca Linha(QSqlDatabase conn, const Recordset& rs, const TipoBusca& tipo)
{
    LinhaBusca linha;
    linha.texto = rs.text(tipo.campoCodigo);
    linha.chave = ChaveLinha(rs.text(tipo.campoChave), tipo.chaveNumerica);
    for (const Celula& celula : tipo.subitens)
        linha.subitens.append(celula(conn, rs));
    return linha;
}

// Typed text inside a LIKE pattern: its own "%", "_" and "!" taken literally.
QString EscapaPadrao(QString texto)
{
    return texto.replace(QStringLiteral("!"), QStringLiteral("!!"))
        .replace(QStringLiteral("%"), QStringLiteral("!%"))
        .replace(QStringLiteral("_"), QStringLiteral("!_"));
}

void PreencheBusca(frmBuscaGenerica& busca, QSqlDatabase conn, const QString& campos,
                   const QString& filtro, const QString& ordem, const QString& tabela,
                   const QString& titulo, qint32 tipo, const QVariantList& valores)
{
    CodigoSelecionado.clear();
    // The establishments' list opens the register first, so that one can be added before the
    // list is read.
    if (tipo == TipoBuscaEstabelecimentos)
        MostraCadastroEstabelecimento();
    const ListaBusca lista = LeListaBusca(conn, campos, filtro, ordem, tabela, tipo, valores);
    busca.setWindowTitle(titulo);
    // A product list is marked, so the sort options may read it again in another order.
    if (tipo == 6)
        busca.lblNPesquisa->setText(QStringLiteral("6"));
    busca.acrescentaLista(lista);
}

} // namespace

void MostraCadastroEstabelecimento()
{
    QWidget* janela = CriaJanelaDisponivel(QStringLiteral("frmCadEstabelecimento"));
    if (!janela)
        return;
    if (auto* rotulo = janela->findChild<QLabel*>(QStringLiteral("lblCadastro")))
        rotulo->setText(QStringLiteral("ESTA"));
    MostraJanela(janela, true);
}

bool TipoBuscaValido(qint32 tipo)
{
    return (tipo >= 1 && tipo <= UltimoTipoBusca(ProgramaAtual())) || tipo == TipoBuscaCompensacoes;
}

ListaBusca LeListaBusca(QSqlDatabase conn, const QString& campos, const QString& filtro,
                        const QString& ordem, const QString& tabela, qint32 tipo,
                        const QVariantList& valores)
{
    Recordset rs;
    AbreRecordset(conn, rs, tabela, campos, filtro, ordem, QString(), valores);
    ListaBusca lista;
    if (!TipoBuscaValido(tipo))
        return lista;
    const TipoBusca& layout = LayoutTipo(tipo);
    lista.colunas = layout.colunas;
    lista.linhas.reserve(rs.recordCount());
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        lista.linhas.append(Linha(conn, rs, layout));
    return lista;
}

void CarregaBuscaGenerica(QSqlDatabase conn, const QString& campos, const QString& filtro,
                          const QString& ordem, const QString& tabela, const QString& titulo,
                          qint32 tipo, const QVariantList& valores, const QString& procura)
{
    frmBuscaGenerica busca;
    PreencheBusca(busca, conn, campos, filtro, ordem, tabela, titulo, tipo, valores);
    busca.procuraCodigo(procura);
    busca.exec();
}

void CarregaBuscaGenericaComTipo(frmBuscaGenerica& busca, QSqlDatabase conn, const QString& campos,
                                 const QString& filtro, const QString& ordem, const QString& tabela,
                                 const QString& titulo, qint32 tipo, const QVariantList& valores)
{
    PreencheBusca(busca, conn, campos, filtro, ordem, tabela, titulo, tipo, valores);
}

QString NomeDeProcuraSQL(const QString& coluna)
{
    // The capitals of the accented letters and the letters they stand for.
    static const std::pair<const char16_t*, const char16_t*> acentos[] = {
        {u"Á", u"A"}, {u"À", u"A"}, {u"Â", u"A"}, {u"Ã", u"A"}, {u"Ä", u"A"}, {u"É", u"E"},
        {u"È", u"E"}, {u"Ê", u"E"}, {u"Ë", u"E"}, {u"Í", u"I"}, {u"Ì", u"I"}, {u"Î", u"I"},
        {u"Ï", u"I"}, {u"Ó", u"O"}, {u"Ò", u"O"}, {u"Ô", u"O"}, {u"Õ", u"O"}, {u"Ö", u"O"},
        {u"Ú", u"U"}, {u"Ù", u"U"}, {u"Û", u"U"}, {u"Ü", u"U"}, {u"Ç", u"C"}, {u"Ñ", u"N"}};
    QString expressao = QStringLiteral("UPPER(%1)").arg(coluna);
    for (const auto& [acento, letra] : acentos)
        expressao = QStringLiteral("REPLACE(%1, '%2', '%3')")
                        .arg(expressao, QString::fromUtf16(acento), QString::fromUtf16(letra));
    return expressao;
}

QString PadraoContem(const QString& texto)
{
    return QStringLiteral("%") + EscapaPadrao(ChaveDeProcura(texto).toUpper()) +
           QStringLiteral("%");
}

QString PadraoComeca(const QString& texto)
{
    return EscapaPadrao(ChaveDeProcura(texto).toUpper()) + QStringLiteral("%");
}

CondicaoBusca CondicaoCidadesIBGE(const QString& uf, const QString& cidade)
{
    const QString contem =
        NomeDeProcuraSQL(QStringLiteral("cidade")) + QStringLiteral(" LIKE ? ESCAPE '!'");
    return {QStringLiteral("uf = ? AND (") + contem + QStringLiteral(" OR ") + contem +
                QStringLiteral(")"),
            {uf, PadraoContem(cidade.left(3)), PadraoContem(cidade.right(3))}};
}

void AcrescentaLinhasBusca(QTreeWidget* lista, const QVector<LinhaBusca>& linhas)
{
    QList<QTreeWidgetItem*> itens;
    itens.reserve(linhas.size());
    for (const LinhaBusca& linha : linhas) {
        auto* item = new QTreeWidgetItem(QStringList(linha.texto) + linha.subitens);
        item->setData(0, Qt::UserRole, linha.chave);
        itens.append(item);
    }
    lista->addTopLevelItems(itens);
}
