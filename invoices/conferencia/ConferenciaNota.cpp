#include "ConferenciaNota.h"

#include "core/banco/Recordset.h"
#include "invoices/gravacao/OrdemDoDocumento.h"

using namespace Qt::StringLiterals;

namespace {

// "N1.N2.N3.N4.N5 - Descricao", cut to 40 characters; empty when the account is
// not found.
QString TextoConta(QSqlDatabase db, int empresa, const QVariant& codigo, bool& achada)
{
    Recordset rs;
    rs.open(db,
            u"SELECT N1, N2, N3, N4, N5, Descricao FROM planoLPSS WHERE codigo = "
            u"? AND "
            "(codEmpresa = ? OR codEmpresa = 0)"_s,
            {codigo, empresa});
    achada = !rs.eof();
    if (!achada)
        return QString();
    QStringList niveis;
    for (const char* n : {"N1", "N2", "N3", "N4", "N5"})
        niveis << rs.text(QString::fromLatin1(n));
    return (niveis.join(u'.') + u" - "_s + rs.text(u"Descricao"_s)).left(40);
}

QString NomePessoa(QSqlDatabase db, int empresa, const QString& codigo, bool& achada)
{
    Recordset rs;
    rs.open(db, u"SELECT DsPessoa FROM CGePessoa WHERE CdPessoa = ? AND CodEmpresa = ?"_s,
            {codigo, empresa});
    achada = !rs.eof();
    return achada ? rs.text(u"DsPessoa"_s).left(42) : QString();
}

} // namespace

ConferenciaNota LeConferencia(QSqlDatabase db, int empresa, qint64 lancamento, DataConferida data)
{
    ConferenciaNota d;
    Recordset l;
    l.open(db, u"SELECT * FROM lancamentos WHERE codigo = ? AND codempresa = ?"_s,
           {lancamento, empresa});
    if (l.eof()) {
        d.faltas << u"lançamento"_s;
    } else {
        d.dataLancamento = l.text(u"lancamento"_s);
        d.dataEntradaSaida =
            l.text(data == DataConferida::Saida ? u"dateSaida"_s : u"dateEntrada"_s);
        d.valor = l.text(u"valor"_s);
        d.historico = l.text(u"historico"_s).left(40);
        d.serie = l.text(u"serie"_s);
        d.subserie = l.text(u"subserie"_s);
        d.noDoc = l.text(u"no_doc"_s);
        d.cfop = l.text(u"cfop"_s);
        bool debito = false, credito = false;
        d.contaDebito = TextoConta(db, empresa, l.field(u"codcdebito"_s), debito);
        d.contaCredito = TextoConta(db, empresa, l.field(u"codccredito"_s), credito);
        if (!debito)
            d.faltas << u"conta de débito"_s;
        if (!credito)
            d.faltas << u"conta de crédito"_s;
    }

    Recordset n;
    n.open(db, u"SELECT * FROM CLFNotasFiscais WHERE CodNotaSS_LP = ? AND CodEmpresa = ?"_s,
           {lancamento, empresa});
    if (n.eof()) {
        d.faltas << u"cabeçalho da nota"_s;
        return d;
    }
    const QVariant doc = n.field(u"CdDoc"_s);
    d.especie = n.text(u"EspecieDoc"_s);
    d.situacao = n.text(u"SituacaoNota"_s);
    bool destinatario = false, emitente = false;
    d.destinatario = NomePessoa(db, empresa, n.text(u"Destinatario"_s), destinatario);
    d.emitente = NomePessoa(db, empresa, n.text(u"Emitente"_s), emitente);
    if (!destinatario)
        d.faltas << u"destinatário"_s;
    if (!emitente)
        d.faltas << u"emitente"_s;
    d.desconto = n.text(u"VlDesconto"_s);
    d.frete = n.text(u"VlFrete"_s);
    d.despesas = n.text(u"DespAcessorias"_s);
    d.seguro = n.text(u"VlSeguro"_s);
    d.pis = n.text(u"ValorPis"_s);
    d.cofins = n.text(u"ValorCofins"_s);
    const bool descontoNaNota = n.field(u"VlDesconto"_s).toDouble() > 0;

    Recordset f;
    f.open(db, u"SELECT * FROM LancamentoFrete WHERE CdDoc = ?"_s, {doc});
    if (f.eof()) {
        d.faltas << u"transporte"_s;
    } else {
        d.placa = f.text(u"Placa"_s);
        d.volumes = f.text(u"QuantidadeVolumes"_s);
        d.pesoBruto = f.text(u"PesoBruto"_s);
        d.pesoLiquido = f.text(u"PesoLiquido"_s);
        d.tipoFrete = f.text(u"TipoFrete"_s);
        d.ufPlaca = f.text(u"SiglaUfPlaca"_s);
    }

    Recordset t;
    // The note's order on every engine: by line, product and tax, then what the row holds.
    t.open(db, u"SELECT * FROM CLFNFItensTrib WHERE CdDoc = ? AND CodEmpresa = ?"_s,
           {doc, empresa});
    for (const int linha : OrdemDoDocumento(t, ColunasDosTributos())) {
        if (d.blocos.size() >= ModeloConferencia::MaximoBlocos)
            break;
        t.move(linha);
        BlocoTributo b;
        b.tributo = t.text(u"CdTributo"_s);
        b.cst = t.text(u"CST"_s);
        b.cfop = t.text(u"CdCFOP"_s);
        b.base = t.text(u"CdIndicadorBase"_s);
        b.aliquota = t.text(u"VlAliquota"_s);
        b.reducao = t.text(u"VlReduce"_s);
        b.baseCalculo = t.text(u"VlBaseCalculo"_s);
        b.valorTributo = t.text(u"ValorTrib"_s);
        // The product's first item by line, quantity and price.
        Recordset i;
        i.open(db,
               u"SELECT i.Linha, p.DsProduto, i.QtProduto, i.VlPrVeProduto, i.DescTotItem, "
               u"i.VlSeguroItem, "
               "i.DespAcessoriasItem FROM CLFNFItens i LEFT JOIN CInProduto p ON "
               "p.CdProduto = i.CdProduto AND p.CodEmpresa = i.CodEmpresa WHERE i.CdDoc = ? "
               "AND i.CodEmpresa = ? AND i.CdProduto = ?"_s,
               {doc, empresa, t.text(u"CdProduto"_s)});
        if (!i.eof())
            i.move(OrdemDoDocumento(i, {u"QtProduto"_s, u"VlPrVeProduto"_s}).first());
        if (i.eof()) {
            d.faltas << u"item do produto %1"_s.arg(t.text(u"CdProduto"_s));
        } else {
            b.produto = i.text(u"DsProduto"_s).left(50);
            b.quantidade = i.text(u"QtProduto"_s).left(50);
            b.preco = i.text(u"VlPrVeProduto"_s);
            b.descontoItem = i.text(u"DescTotItem"_s);
            b.seguro = i.text(u"VlSeguroItem"_s);
            b.despesas = i.text(u"DespAcessoriasItem"_s);
            const double bruto =
                i.field(u"VlPrVeProduto"_s).toDouble() * i.field(u"QtProduto"_s).toDouble();
            b.valorMercadoria = QString::number(
                descontoNaNota ? bruto : bruto - i.field(u"DescTotItem"_s).toDouble());
        }
        d.blocos << b;
    }
    return d;
}

void ModeloConferencia::desenhaPagina(CanvasRelatorio& c, int, Destino) const
{
    c.retangulo(15, 17, 195, 269);
    c.retangulo(15, 17, 195, 35);
    c.fonte(u"Tahoma"_s, 34);
    c.imprimeEm(55, 20, u"Validação dos dados"_s);
    c.tamanho(8);
    const auto campo = [&c](double y, double xRotulo, const QString& rotulo, double xValor,
                            const QString& valor) {
        c.negrito(true);
        c.imprimeEm(xRotulo, y, rotulo);
        c.negrito(false);
        c.imprimeEm(xValor, y, valor);
    };
    const ConferenciaNota& d = dados_;
    campo(38, 18, u"Data real do Lançamento: "_s, 60, d.dataLancamento);
    campo(38, 80, u"Data de Entrada/Saída: "_s, 116, d.dataEntradaSaida);
    campo(38, 135, u"Valor Total da Nota: "_s, 165, d.valor);
    campo(43, 18, u"Histórico: "_s, 33, d.historico);
    campo(43, 100, u"Série: "_s, 110, d.serie);
    campo(43, 125, u"Sub-Série: "_s, 135, d.subserie);
    campo(43, 150, u"Número doc. fiscal: "_s, 179, d.noDoc);
    campo(49, 18, u"Conta Débito: "_s, 40, d.contaDebito);
    campo(49, 110, u"Conta Crédito: "_s, 135, d.contaCredito);
    campo(54, 18, u"CFOP: "_s, 28, d.cfop);
    campo(54, 39, u"Espécie: "_s, 52, d.especie);
    campo(54, 60, u"Situação da nota: "_s, 87, d.situacao);
    campo(59, 18, u"Destinatário: "_s, 39, d.destinatario);
    campo(59, 104, u"Emitente: "_s, 119, d.emitente);
    campo(64, 18, u"Desconto: "_s, 33, d.desconto);
    campo(64, 50, u"Frete: "_s, 59, d.frete);
    campo(64, 75, u"Desp. Acessórias: "_s, 102, d.despesas);
    campo(64, 115, u"Seguro: "_s, 128, d.seguro);
    campo(64, 140, u"Valor total do PIS: "_s, 168, d.pis);
    campo(69, 18, u"Valor total do COFINS: "_s, 52, d.cofins);
    campo(74, 18, u"Placa de identificação: "_s, 53, d.placa);
    campo(74, 73, u"Qtd. de volumes transportados: "_s, 122, d.volumes);
    campo(74, 135, u"Peso bruto dos volumes em KG: "_s, 184, d.pesoBruto);
    campo(79, 18, u"Peso líquido dos volumes em KG: "_s, 69, d.pesoLiquido);
    campo(79, 85, u"Indicador do tipo do frete: "_s, 125, d.tipoFrete);
    campo(79, 160, u"Sigla UF da placa: "_s, 187, d.ufPlaca);
    for (int k = 0; k < d.blocos.size(); ++k) {
        const BlocoTributo& b = d.blocos[k];
        const double y = 89 + 20 * k;
        campo(y, 18, u"Produto: "_s, 32, b.produto);
        campo(y, 106, u"Quantidade: "_s, 125, b.quantidade);
        campo(y, 135, u"Preço unitário: "_s, 157, b.preco);
        campo(y + 5, 18, u"Desconto no item: "_s, 46, b.descontoItem);
        campo(y + 5, 60, u"Vl. da mercadoria: "_s, 87, b.valorMercadoria);
        campo(y + 5, 105, u"Vl. Seguro: "_s, 122, b.seguro);
        campo(y + 5, 133, u"Vl. Desp. Acessórias: "_s, 165, b.despesas);
        campo(y + 5, 173, u"Tributo: "_s, 185, b.tributo);
        campo(y + 10, 18, u"CST: "_s, 25, b.cst);
        campo(y + 10, 35, u"CFOP: "_s, 45, b.cfop);
        campo(y + 10, 54, u"Base: "_s, 63, b.base);
        campo(y + 10, 67, u"Aliq.: "_s, 77, b.aliquota);
        campo(y + 10, 86, u"Reduc. Base.: "_s, 109, b.reducao);
        campo(y + 10, 120, u"Base de Calc.: "_s, 144, b.baseCalculo);
        campo(y + 10, 160, u"Vl. Tributo: "_s, 180, b.valorTributo);
    }
    if (!d.faltas.isEmpty())
        campo(263, 18, u"Não encontrado: "_s, 42, d.faltas.join(u", "_s));
}
