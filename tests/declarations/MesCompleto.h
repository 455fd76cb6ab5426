#pragma once

#include "ApoioSpedFiscal.h"
#include "core/programa/Programa.h"
#include "invoices/modelo/CalculosNota.h"
#include "tests/invoices/ApoioNotas.h"

using namespace Qt::StringLiterals;

// What the month's check takes from the program: its books (Tervano keeps the notes and
// entries marked SS, Brevant and Orlumo those marked LP) and whether it writes the
// presumed-profit files (EFD Contribuições, ECD, ECF).
struct ProgramaDoMes {
    Programa programa;
    const char* nome;
    bool livrosSS;
    bool presumido;
};

inline const ProgramaDoMes ProgramasDoMes[] = {
    {Programa::Tervano, "Tervano", true, false},
    {Programa::Brevant, "Brevant", false, true},
    {Programa::Orlumo, "Orlumo", false, true},
};

// The accounts of the month's entries.
struct ContasDoMes {
    int caixa, vendas, servicos, compras, servicosTomados;
};

// March 2024 of an industry of Santa Catarina (establishment E1), every note saved through the
// note save in the books of the program with its journal entry: sales and services debit cash
// and credit their revenue accounts, purchases and the freight debit the purchases account, the
// service taken its expense account; a cancelled note's entry is reversed by an entry of the
// entry save.
//  1001 NF-e sold to C1 on 04/03, CFOP 5102: P1 3 x 123,4567 = 370,37 less 10,37 of discount
//       = 360,00 (ICMS 17 % 61,20; IPI 5 % 18,00, CST 50), P2 2 x 250,00 = 500,00 less 20,00
//       = 480,00 (ICMS 17 % 81,60); total 360,00 + 18,00 + 480,00 = 858,00.
//  1002 NF-e sold on 06/03: P2 400,00, ICMS CST 020, its base of 400,00 reduced by 160,00 to
//       240,00 (17 % 40,80).
//  1003 NF-e of 300,00 (ICMS 51,00) issued on 07/03 and cancelled.
//  50   NFC-e of 08/03: P2 2 x 37,45 = 74,90, ICMS 17 % 12,733 = 12,73.
//  8801 NF-e bought from F1 (PR) on 05/03, CFOP 2102: P1 10 x 45,6789 = 456,79, ICMS 12 %
//       54,8148 = 54,81, IPI 5 % 22,8395 = 22,84; total 479,63.
//  4567 CT-e of T1 (RS) on 11/03, CFOP 2352: 180,00, ICMS 12 % 21,60.
//  77   services of 12/03, CFOP 5933: P3 1 234,56 and P4 765,44 (2 000,00), ISS at 2,0125 %:
//       24,8455 = 24,85 and 15,40448 = 15,40 (40,25; 2 000,00 x 2,0125 % is 40,25 too).
//  78   a service of 500,00 (ISS 10,06) of 13/03, cancelled.
//  79   a service of 14/03, P3 600,00, ISS at 2,0125 % 12,075 = 12,08 withheld by the customer.
//  90   a service taken from F1 on 15/03, P4 300,00, ISS at 5 % 15,00 withheld by the company.
// The active sales carry PIS at 0,65 % and COFINS at 3 % of their goods or services, as the
// invoice form spreads them over the rows: 1001 840,00 (5,46 and 25,20), 1002 400,00 (2,60
// and 12,00), 50 74,90 (0,49 and 2,25), 77 2 000,00 (13,00 and 60,00), 79 600,00 (3,90 and
// 18,00).
class NotasDoMes {
public:
    NotasDoMes(QSqlDatabase db, int empresa, const ProgramaDoMes& programa,
               const ContasDoMes& contas)
        : db_(db), empresa_(empresa), programa_(programa), contas_(contas)
    {
    }

    // The two services, the products' kind and the persons' municipality the files ask for.
    static void PreparaCadastros(QSqlDatabase db, int empresa)
    {
        for (const auto& [codigo, nome] :
             {std::pair{"P3", "MANUTENCAO"}, std::pair{"P4", "MONTAGEM"}})
            ExecutaSQL(db,
                       u"INSERT INTO CInProduto (CdProduto, DsProduto, CdUnidade, CodEmpresa, "
                       "AliquotaICMS, AliquotaIPI, NUso) VALUES (?, ?, 'UN', ?, 0, 0, 0)"_s,
                       {QString::fromLatin1(codigo), QString::fromLatin1(nome), empresa});
        ExecutaSQL(db, u"UPDATE CInProduto SET codtipoitem = '00' WHERE CodEmpresa = ?"_s,
                   {empresa});
        ExecutaSQL(db,
                   u"UPDATE CGePessoa SET CodMuniIBGE = '4205407', inscMunicipal = '4455' "
                   "WHERE CodEmpresa = ?"_s,
                   {empresa});
        ExecutaSQL(db, u"UPDATE empresas SET tipoatividade = 'IN' WHERE codigo_empresa = ?"_s,
                   {empresa});
    }

    void escreve() const
    {
        NotaFiscal venda = saida(u"1001"_s, {2024, 3, 4});
        item(venda, u"P1"_s, 3, 123.4567, 1037);
        item(venda, u"P2"_s, 2, 250, 2000);
        icms(venda, u"P1"_s, u"5102"_s, 17, 36000, 6120).variosImpostos = true;
        TributoItem& ipi = tributo(venda, u"P1"_s, u"IPI"_s, u"5102"_s, 5, 36000, 1800);
        ipi.cst = u"50"_s;
        ipi.variosImpostos = true;
        icms(venda, u"P2"_s, u"5102"_s, 17, 48000, 8160);
        grava(venda, 85800, 84000);

        NotaFiscal reduzida = saida(u"1002"_s, {2024, 3, 6});
        item(reduzida, u"P2"_s, 1, 400, 0);
        TributoItem& r = icms(reduzida, u"P2"_s, u"5102"_s, 17, 40000, 4080);
        r.cst = u"020"_s;
        r.reducao = 16000;
        grava(reduzida, 40000, 40000);

        NotaFiscal cancelada = saida(u"1003"_s, {2024, 3, 7});
        cancelada.cabecalho.situacao = u"02"_s;
        item(cancelada, u"P1"_s, 1, 300, 0);
        icms(cancelada, u"P1"_s, u"5102"_s, 17, 30000, 5100);
        grava(cancelada, 30000, 0);

        NotaFiscal consumidor = saida(u"50"_s, {2024, 3, 8});
        consumidor.cabecalho.especie = u"65"_s;
        consumidor.cabecalho.destinatario = QString();
        item(consumidor, u"P2"_s, 2, 37.45, 0);
        icms(consumidor, u"P2"_s, u"5102"_s, 17, 7490, 1273);
        grava(consumidor, 7490, 7490);

        NotaFiscal compra = entrada(u"8801"_s, {2024, 3, 5}, u"F1"_s);
        item(compra, u"P1"_s, 10, 45.6789, 0);
        icms(compra, u"P1"_s, u"2102"_s, 12, 45679, 5481).variosImpostos = true;
        TributoItem& ipiCompra = tributo(compra, u"P1"_s, u"IPI"_s, u"2102"_s, 5, 45679, 2284);
        ipiCompra.cst = u"00"_s;
        ipiCompra.variosImpostos = true;
        grava(compra, 47963, 0);

        NotaFiscal cte = entrada(u"4567"_s, {2024, 3, 11}, u"T1"_s);
        cte.cabecalho.especie = u"57"_s;
        cte.transporte.tipoFrete = u"0"_s;
        item(cte, u"P4"_s, 1, 180, 0);
        icms(cte, u"P4"_s, u"2352"_s, 12, 18000, 2160);
        grava(cte, 18000, 0);

        NotaFiscal servicos = saida(u"77"_s, {2024, 3, 12});
        servicos.cabecalho.especie = u"01"_s;
        item(servicos, u"P3"_s, 1, 1234.56, 0);
        item(servicos, u"P4"_s, 1, 765.44, 0);
        tributo(servicos, u"P3"_s, u"ISSQN"_s, u"5933"_s, 2.0125, 123456, 2485);
        tributo(servicos, u"P4"_s, u"ISSQN"_s, u"5933"_s, 2.0125, 76544, 1540);
        grava(servicos, 200000, 200000);

        NotaFiscal servicoCancelado = saida(u"78"_s, {2024, 3, 13});
        servicoCancelado.cabecalho.especie = u"01"_s;
        servicoCancelado.cabecalho.situacao = u"02"_s;
        servicoCancelado.iss.situacao = u"Cancelada"_s;
        item(servicoCancelado, u"P3"_s, 1, 500, 0);
        tributo(servicoCancelado, u"P3"_s, u"ISSQN"_s, u"5933"_s, 2.0125, 50000, 1006);
        grava(servicoCancelado, 50000, 0);

        NotaFiscal retida = saida(u"79"_s, {2024, 3, 14});
        retida.cabecalho.especie = u"01"_s;
        retida.iss.retido = true;
        item(retida, u"P3"_s, 1, 600, 0);
        tributo(retida, u"P3"_s, u"ISSQN"_s, u"5933"_s, 2.0125, 60000, 1208);
        grava(retida, 60000, 60000);

        NotaFiscal tomado = entrada(u"90"_s, {2024, 3, 15}, u"F1"_s);
        tomado.cabecalho.especie = u"01"_s;
        tomado.iss.retido = true;
        item(tomado, u"P4"_s, 1, 300, 0);
        tributo(tomado, u"P4"_s, u"ISSQN"_s, u"1933"_s, 5, 30000, 1500);
        grava(tomado, 30000, 0);
    }

    // The notes whose splits the record sums check, beside the month's:
    //  1004 NF-e sold on 18/03, CFOP 5401: three items of 100,00 (ICMS CST 010 17 % 17,00 each)
    //       with the header's ICMS-ST of 10,00 on a base of 50,00, the form's rule spreading
    //       them over the three rows: 3,34 + 3,33 + 3,33 and 16,67 + 16,67 + 16,66.
    //  91   services taken from F1 on 19/03, model 01: P3 100,00, P4 100,00 and P3 100,00 with
    //       discounts of 4,00, 3,00 and 3,00 (the note's 10,00, which its C170 lines share), ISS
    //       at 5 % of each full base.
    void escreveSomas() const
    {
        NotaFiscal st = saida(u"1004"_s, {2024, 3, 18});
        for (const QString& produto : {u"P1"_s, u"P2"_s, u"P1"_s}) {
            item(st, produto, 1, 100, 0);
            icms(st, produto, u"5401"_s, 17, 10000, 1700).cst = u"010"_s;
        }
        st.cabecalho.icmsST = 1000;
        st.cabecalho.baseIcmsST = 5000;
        grava(st, 31000, 30000);

        NotaFiscal servicos = entrada(u"91"_s, {2024, 3, 19}, u"F1"_s);
        servicos.cabecalho.especie = u"01"_s;
        const std::pair<const char16_t*, Centavos> itens[] = {
            {u"P3", 400}, {u"P4", 300}, {u"P3", 300}};
        for (const auto& [produto, desconto] : itens) {
            item(servicos, QString::fromUtf16(produto), 1, 100, desconto);
            tributo(servicos, QString::fromUtf16(produto), u"ISSQN"_s, u"1933"_s, 5, 10000, 500);
        }
        grava(servicos, 29000, 0);
    }

private:
    // A note of establishment E1, series 1, issued and entered on the day.
    NotaFiscal nota(const QString& numero, QDate dia, const QString& es, const QString& emitente,
                    const QString& destinatario) const
    {
        NotaFiscal n;
        CabecalhoNota& c = n.cabecalho;
        c.empresa = empresa_;
        c.estabelecimento = u"E1"_s;
        c.indicadorES = es;
        c.nrDoc = numero;
        c.serie = u"1"_s;
        c.especie = u"55"_s;
        c.emitente = emitente;
        c.destinatario = destinatario;
        c.dtEmissao = c.dtEntrada = dia;
        return n;
    }
    NotaFiscal saida(const QString& numero, QDate dia) const
    {
        return nota(numero, dia, u"S"_s, u"E1"_s, u"C1"_s);
    }
    NotaFiscal entrada(const QString& numero, QDate dia, const QString& emitente) const
    {
        return nota(numero, dia, u"E"_s, emitente, u"E1"_s);
    }

    // An item of quantity x price less its own discount.
    static void item(NotaFiscal& n, const QString& produto, double quantidade, double preco,
                     Centavos desconto)
    {
        ItemNota i;
        i.produto = produto;
        i.quantidade = quantidade;
        i.preco = preco;
        i.desconto = desconto;
        n.itens << i;
    }

    // A tax row of base code 1 on the item's value after its discount; the base given is the
    // full base, before any reduction.
    static TributoItem& tributo(NotaFiscal& n, const QString& produto, const QString& imposto,
                                const QString& cfop, double aliquota, Centavos base, Centavos valor)
    {
        const ItemNota* item = nullptr;
        for (const ItemNota& i : n.itens)
            if (i.produto == produto)
                item = &i;
        TributoItem t;
        t.produto = produto;
        t.tributo = imposto;
        t.cfop = cfop;
        t.base = u"1"_s;
        t.aliquota = aliquota;
        t.baseCalculo = base;
        t.valor = valor;
        t.desconto = item ? item->desconto : 0;
        t.valorFinalItem = item ? ValorFinalItem(item->quantidade, item->preco, item->desconto) : 0;
        t.cst = imposto == u"ISSQN"_s ? QString() : u"000"_s;
        n.tributos << t;
        return n.tributos.last();
    }

    static TributoItem& icms(NotaFiscal& n, const QString& produto, const QString& cfop,
                             double aliquota, Centavos base, Centavos valor)
    {
        return tributo(n, produto, u"ICMS"_s, cfop, aliquota, base, valor);
    }

    // The note in the program's books with its entry of the note's total; a sale's PIS and
    // COFINS at 0,65 % and 3 % of its goods or services, spread over its rows by the form's rule.
    void grava(NotaFiscal& n, Centavos total, Centavos receita) const
    {
        const bool saida = n.cabecalho.indicadorES == u"S"_s;
        const bool servico = !n.tributos.isEmpty() && n.tributos[0].tributo == u"ISSQN"_s;
        CabecalhoNota& c = n.cabecalho;
        c.ss = programa_.livrosSS;
        c.lp = !programa_.livrosSS;
        c.totalNota = total;
        c.desconto = 0;
        for (const ItemNota& i : n.itens)
            c.desconto += i.desconto;
        c.totalPis = DivideArredondando(__int128(receita) * 65, 10000);
        c.totalCofins = DivideArredondando(__int128(receita) * 3, 100);
        RepartePorLinha(n);
        const int conta = saida ? (servico ? contas_.servicos : contas_.vendas)
                                : (servico ? contas_.servicosTomados : contas_.compras);
        const double valor = double(total) / 100;
        Gravacao g =
            LancamentoDaNota(c, valor, n.tributos.value(0).cfop, saida ? u"VENDA"_s : u"COMPRA"_s);
        g.lancamento.debito = saida ? contas_.caixa : conta;
        g.lancamento.credito = saida ? conta : contas_.caixa;
        const ResultadoNota r = GravaNota(db_, n, {}, g);
        EXPECT_TRUE(r.gravada()) << c.nrDoc.toStdString() << ": " << r.mensagem.toStdString();
        if (c.situacao == u"00"_s)
            return;
        // The cancelled note's entry is reversed through the entry save.
        Gravacao estorno;
        DadosLancamento& l = estorno.lancamento;
        l.empresa = empresa_;
        l.regime = g.lancamento.regime;
        l.debito = g.lancamento.credito;
        l.credito = g.lancamento.debito;
        l.lancamento = g.lancamento.lancamento;
        l.historico = u"ESTORNO DA NOTA CANCELADA "_s + c.nrDoc;
        l.valor = valor;
        l.noDoc = c.nrDoc;
        GravaLancamento(db_, estorno);
    }

    QSqlDatabase db_;
    int empresa_;
    ProgramaDoMes programa_;
    ContasDoMes contas_;
};

// The declaration fixtures' company with the month in the books of a program, its entries on
// cash (5), sales and services (30) and costs (40).
class MesCompletoTeste : public SpedFiscalTeste {
protected:
    void SetUp() override
    {
        SpedFiscalTeste::SetUp();
        NotasDoMes::PreparaCadastros(db(), Empresa);
    }

    void gravaMes(const ProgramaDoMes& p) const
    {
        NotasDoMes(db(), Empresa, p, {5, 30, 30, 40, 40}).escreve();
    }
};
