#include "ApoioLancamentos.h"
#include "entries/nucleo/Alteracao.h"
#include "entries/nucleo/Busca.h"

using namespace Qt::StringLiterals;

namespace {

class Busca_ : public LancamentosTeste {
protected:
    qint64 entrada(const char* fornecedor, const char* doc, const char* cfop, QDate ent,
                   QDate sai = {}, int empresa = Empresa, int credito = 30) const
    {
        QSqlQuery q =
            sql("INSERT INTO lancamentos (codempresa, lancamento, dateEntrada, "
                "dateSaida, codcdebito, codccredito, valor, SS, fornecedor, no_doc, "
                "cfop, historico) VALUES (?, ?, ?, ?, 5, ?, 1234.5, TRUE, ?, ?, ?, 'H') "
                "RETURNING codigo",
                {empresa, ent.isValid() ? ent : sai,
                 ent.isValid() ? QVariant(ent) : QVariant(QMetaType(QMetaType::QDate)),
                 sai.isValid() ? QVariant(sai) : QVariant(QMetaType(QMetaType::QDate)), credito,
                 QString::fromUtf8(fornecedor), QString::fromUtf8(doc), QString::fromUtf8(cfop)});
        q.next();
        return q.value(0).toLongLong();
    }
    QList<qint64> codigos(const FiltrosBusca& f) const
    {
        QList<qint64> r;
        for (const LinhaLancamento& l : BuscaLancamentos(db(), Empresa, u"SS"_s, f))
            r << l.codigo;
        return r;
    }
};

TEST_P(Busca_, FiltrosOrdemEEmpresa)
{
    const qint64 ana = entrada("ANA MARIA", "10", "1102", QDate(2024, 3, 1));
    const qint64 loja = entrada("LOJA DA ana", "11", "5102", {}, QDate(2024, 3, 10));
    const qint64 aspas = entrada("D'AVILA 50%", "12", "0000", QDate(2024, 2, 1));
    const qint64 sublinha = entrada("X_Y", "13", "0000", QDate(2024, 2, 2));
    entrada("ANA", "10", "1102", QDate(2024, 3, 1), {}, OutraEmpresa);
    entrada("ANA", "10", "1102", QDate(2024, 3, 1), {}, Empresa, 999); // account not in chart

    FiltrosBusca f;
    EXPECT_EQ(codigos(f), (QList<qint64>{ana, sublinha, aspas, loja}));
    f.pessoa = u"ana"_s;
    EXPECT_EQ(codigos(f), (QList<qint64>{ana, loja}));
    f.pessoa = u"'AVILA 50%"_s;
    EXPECT_EQ(codigos(f), QList<qint64>{aspas});
    f.pessoa = u"50%"_s;
    EXPECT_EQ(codigos(f), QList<qint64>{aspas});
    f.pessoa = u"X_"_s;
    EXPECT_EQ(codigos(f), QList<qint64>{sublinha});
    f.pessoa = u"%"_s;
    EXPECT_EQ(codigos(f), QList<qint64>{aspas});
    // Names are found without accents or letter case: "joao" finds "JOÃO".
    const qint64 joao = entrada("JOÃO CONCEIÇÃO", "14", "0000", QDate(2024, 2, 3));
    f.pessoa = u"joao conceicao"_s;
    EXPECT_EQ(codigos(f), QList<qint64>{joao});
    f.pessoa = u"Ção"_s;
    EXPECT_EQ(codigos(f), QList<qint64>{joao});

    f = {};
    f.inicio = QDate(2024, 3, 5);
    f.fim = QDate(2024, 3, 31);
    EXPECT_EQ(codigos(f), QList<qint64>{loja});
    f = {};
    f.tipo = FiltrosBusca::Tipo::Contabil;
    EXPECT_EQ(codigos(f), (QList<qint64>{joao, sublinha, aspas}));
    f.tipo = FiltrosBusca::Tipo::Entrada;
    EXPECT_EQ(codigos(f), QList<qint64>{ana});
    f.tipo = FiltrosBusca::Tipo::Saida;
    f.documento = u"11"_s;
    EXPECT_EQ(codigos(f), QList<qint64>{loja});
    f = {};
    f.cfop = u"1102"_s;
    const QList<LinhaLancamento> l = BuscaLancamentos(db(), Empresa, u"SS"_s, f);
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].debito, u"1.1.1.1.1"_s);
    EXPECT_EQ(l[0].credito, u"3.1.1.1.1"_s);
    EXPECT_EQ(ValorDaLista(l[0].valor), u"1.234,50"_s);
    EXPECT_TRUE(BuscaLancamentos(db(), Empresa, u"LP"_s, {}).isEmpty());
}

// The search opens on the year being worked: after a closing, whose entries stand on the closed
// year's last day, the year open after it.
TEST_P(Busca_, AnoEmTrabalhoDepoisDoEncerramentoEOAnoAberto)
{
    EXPECT_FALSE(AnoEmTrabalho(db(), Empresa, u"SS"_s).has_value());
    lancamento(QDate(2024, 6, 10), 5, 30, 100);
    EXPECT_EQ(AnoEmTrabalho(db(), Empresa, u"SS"_s), 2024);
    lancamento(QDate(2024, 12, 31), 30, 445, 100, Empresa, true);
    encerra(2024, true, true);
    EXPECT_EQ(AnoEmTrabalho(db(), Empresa, u"SS"_s), 2025);
    // Another company's closing is not this one's.
    encerra(2025, true, true, OutraEmpresa);
    EXPECT_EQ(AnoEmTrabalho(db(), Empresa, u"SS"_s), 2025);
}

TEST_P(Busca_, EstadosPelasPessoasDasNotasDaEmpresaUmaLinhaPorLancamento)
{
    const qint64 compra = entrada("F", "1", "1102", QDate(2024, 3, 1));
    const qint64 venda = entrada("C", "2", "5102", {}, QDate(2024, 3, 2));
    const qint64 contabil = entrada("", "", "0000", QDate(2024, 3, 3));
    const qint64 deCliente = entrada("X", "3", "1102", QDate(2024, 3, 4)); // issuer not a supplier
    sql("INSERT INTO CLFNotasFiscais (CdDoc, CodEmpresa, CodNotaSS_LP, Emitente, Destinatario) "
        "VALUES (1, ?, ?, '7', '1'), (2, ?, ?, '1', '8'), (3, ?, ?, '7', '1'), (4, ?, ?, '7', "
        "'8'), (5, ?, ?, '6', '1')",
        {Empresa, compra, Empresa, venda, Empresa, contabil, Empresa, compra, Empresa, deCliente});
    for (const auto& [pessoa, uf, tipo, empresa] :
         {std::tuple{"7", "SC", "FORN", Empresa}, std::tuple{"8", "PR", "CLIE", Empresa},
          std::tuple{"1", "RS", "ESTA", Empresa}, std::tuple{"9", "SP", "FORN", OutraEmpresa},
          std::tuple{"6", "MG", "CLIE", Empresa}})
        sql("INSERT INTO CGePessoa (CdPessoa, CdUF, TipoRelCom, CodEmpresa) VALUES (?, ?, ?, ?)",
            {QString::fromLatin1(pessoa), QString::fromLatin1(uf), QString::fromLatin1(tipo),
             empresa});

    const EstadosPeriodo e = EstadosDoPeriodo(db(), Empresa, QDate(2024, 3, 1), QDate(2024, 3, 31));
    EXPECT_EQ(e.estados, (QStringList{u"SC"_s, u"PR"_s}));
    EXPECT_EQ(e.lancamentos, 4);

    FiltrosBusca marco;
    marco.inicio = QDate(2024, 3, 1);
    marco.fim = QDate(2024, 3, 31);
    const QList<LinhaLancamento> sc = BuscaPorEstado(db(), Empresa, u"SS"_s, marco, u"SC"_s);
    ASSERT_EQ(sc.size(), 1); // two notes of the entry, one row
    EXPECT_EQ(sc[0].codigo, compra);
    EXPECT_TRUE(BuscaPorEstado(db(), Empresa, u"SS"_s, marco, u"MG"_s).isEmpty());
    EXPECT_EQ(BuscaPorEstado(db(), Empresa, u"SS"_s, marco, {}).size(), 4);
}

TEST_P(Busca_, AlteracaoGravaLancamentoNotaEImpostosPeloCfop)
{
    const qint64 c = entrada("F", "1", "1102", QDate(2024, 3, 1));
    sql("UPDATE lancamentos SET Tipo = 'FORN' WHERE codigo = ?", {c});
    sql("INSERT INTO CLFNotasFiscais (CdDoc, CodEmpresa, CodNotaSS_LP, IndicadorES, Emitente, "
        "Destinatario) VALUES (9, ?, ?, 'E', '7', '1')",
        {Empresa, c});
    sql("INSERT INTO CLFNFItensTrib (CdDoc, CdCFOP) VALUES (9, '1102')");

    AlteracaoLancamento a;
    a.codigo = c;
    a.empresa = Empresa;
    a.debito = 30;
    a.credito = 5;
    a.data = QDate(2024, 3, 4);
    a.dataEntradaSaida = QDate(2024, 3, 6);
    a.historico = u"NOVO "_s;
    a.valor = 10;
    a.situacao = u"00 - Documento regular"_s;
    a.cfop = u"5102"_s;
    a.especie = u"55"_s;
    a.pessoaNota = u"8"_s;
    a.estabelecimento = u"1"_s;
    EXPECT_EQ(GravaAlteracao(db(), a), 9);
    EXPECT_EQ(valor("SELECT historico || '|' || cfop || '|' || Tipo || '|' || SituacaoNota FROM "
                    "lancamentos WHERE codigo = ?",
                    {c})
                  .toString(),
              u"NOVO |5102|FORN|00"_s);
    EXPECT_EQ(valor("SELECT dateEntrada FROM lancamentos WHERE codigo = ?", {c}).toDate(),
              QDate(2024, 3, 6));
    EXPECT_EQ(valor("SELECT IndicadorES || Emitente || Destinatario || CfopSS_LP FROM "
                    "CLFNotasFiscais WHERE CdDoc = 9")
                  .toString(),
              u"S185102"_s);
    EXPECT_EQ(valor("SELECT CdCFOP FROM CLFNFItensTrib WHERE CdDoc = 9").toString(), u"5102"_s);

    a.cfop = u"0000"_s; // the note keeps its CFOP
    GravaAlteracao(db(), a);
    EXPECT_EQ(valor("SELECT CfopSS_LP FROM CLFNotasFiscais WHERE CdDoc = 9").toString(), u"5102"_s);
}

TEST_P(Busca_, ContasForaDoPlanoEBuscaPeloLancamento)
{
    const qint64 semConta = entrada("A", "1", "0000", QDate(2024, 3, 9), {}, Empresa, 999);
    const qint64 antigo = entrada("B", "2", "0000", QDate(2024, 3, 20));
    sql("UPDATE lancamentos SET lancamento = ? WHERE codigo = ?", {QDate(2024, 2, 1), antigo});
    FiltrosBusca f;
    f.inicio = QDate(2024, 1, 1);
    f.fim = QDate(2024, 3, 31);
    f.semConta = true;
    QList<LinhaLancamento> l = BuscaLancamentos(db(), Empresa, u"SS"_s, f);
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].codigo, antigo); // by dateEntrada, newest first
    EXPECT_EQ(l[1].credito, QString());
    EXPECT_EQ(l[1].debito, u"1.1.1.1.1"_s);

    f.porLancamento = true;
    f.fim = QDate(2024, 2, 28);
    l = BuscaLancamentos(db(), Empresa, u"SS"_s, f);
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].codigo, antigo);
    EXPECT_EQ(l[0].data, QDate(2024, 2, 1));
    f.fim = QDate(2024, 3, 31);
    l = BuscaLancamentos(db(), Empresa, u"SS"_s, f);
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[1].codigo, semConta);
}

INSTANCIA_MOTORES(Busca_);

} // namespace
