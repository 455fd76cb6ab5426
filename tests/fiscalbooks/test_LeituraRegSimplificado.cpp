#include "RegSimplificadoTeste.h"
#include "fiscalbooks/simplificado/LeituraRegSimplificado.h"
#include "fiscalbooks/simplificado/LivroRegSimplificado.h"

using namespace Qt::StringLiterals;

namespace {

class LeituraReg : public ::testing::TestWithParam<Motor> {
protected:
    void SetUp() override
    {
        DefineProgramaAtual(Programa::Tervano);
        EmpresaRegistros(db(), QDate(2020, 5, 10));
    }
    QSqlDatabase db() const { return banco.db(); }
    QStringList datas(const ConsultaRegSimplificado& c) const
    {
        QStringList t;
        for (const LinhaRegSimplificado& l : LeLinhasRegSimplificado(db(), c))
            t << l.data.toString(u"dd/MM/yyyy"_s) + u' ' + l.cfop;
        return t;
    }
    static ConsultaRegSimplificado consulta(DirecaoRegistro d, QDate i, QDate f, QString uf = {})
    {
        ConsultaRegSimplificado c;
        c.empresa = CodEmpresaReg;
        c.direcao = d;
        c.inicio = i;
        c.fim = f;
        c.uf = uf;
        return c;
    }

    BancoTeste banco{GetParam()};
};

} // namespace

// Each direction lists its CFOPs by their first digit, the period's last day in and the next
// day out, 29/02 of a leap year, ordered by date then code; other companies never.
TEST_P(LeituraReg, PeriodoEDigitosDoCfopPorDirecao)
{
    const QDate fev24(2024, 2, 1);
    for (const QString& cfop :
         {u"1102"_s, u"2102"_s, u"3102"_s, u"5102"_s, u"6102"_s, u"7102"_s, u"4102"_s, u""_s})
        Lancamento(db(), QDate(2024, 2, 29), cfop, 10);
    Lancamento(db(), QDate(2024, 2, 1), u"1949"_s, 1);
    Lancamento(db(), QDate(2024, 3, 1), u"1102"_s, 10);                              // next day
    Lancamento(db(), QDate(2024, 1, 31), u"5102"_s, 10);                             // day before
    Lancamento(db(), QDate(2024, 2, 10), u"1102"_s, 10, u"X"_s, CnpjMatrizReg, 902); // other co.
    Lancamento(db(), QDate(2023, 2, 28), u"5405"_s, 10);
    Lancamento(db(), QDate(2023, 3, 1), u"5405"_s, 10);

    const struct {
        DirecaoRegistro direcao;
        QDate inicio, fim;
        QStringList esperado;
    } casos[] = {
        {DirecaoRegistro::Entradas,
         fev24,
         QDate(2024, 2, 29),
         {u"01/02/2024 1949"_s, u"29/02/2024 1102"_s, u"29/02/2024 2102"_s, u"29/02/2024 3102"_s}},
        {DirecaoRegistro::Saidas,
         fev24,
         QDate(2024, 2, 29),
         {u"29/02/2024 5102"_s, u"29/02/2024 6102"_s, u"29/02/2024 7102"_s}},
        {DirecaoRegistro::Saidas, QDate(2023, 2, 1), QDate(2023, 2, 28), {u"28/02/2023 5405"_s}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(datas(consulta(c.direcao, c.inicio, c.fim)), c.esperado);
    // A period that stops a day short leaves the last day's entries out.
    EXPECT_EQ(datas(consulta(DirecaoRegistro::Entradas, fev24, QDate(2024, 2, 28))),
              QStringList{u"01/02/2024 1949"_s});
}

// An entry whose note is cancelled (or late cancelled, denied, voided) is listed and adds
// nothing, whatever value the window that saved it left on the entry; a regular note's entry
// adds its value.
TEST_P(LeituraReg, NotaCanceladaNaoSoma)
{
    const QDate dia(2024, 5, 20);
    const struct {
        const char* situacao;
        qint64 centavos;
    } casos[] = {{"00", 12345}, {"02", 0}, {"03", 0}, {"04", 0}, {"05", 0}, {"", 12345}};
    int cdDoc = 700;
    for (const auto& c : casos) {
        const qint64 codigo = Lancamento(db(), dia, u"5102"_s, 123.45);
        Nota(db(), ++cdDoc, codigo, u"EU"_s, u"C1"_s);
        ExecutaSQL(db(), u"UPDATE CLFNotasFiscais SET SituacaoNotaICMS_IPI = ? WHERE CdDoc = ?"_s,
                   {QString::fromLatin1(c.situacao), cdDoc});
    }
    const LinhasRegSimplificado linhas =
        LeLinhasRegSimplificado(db(), consulta(DirecaoRegistro::Saidas, dia, dia));
    ASSERT_EQ(linhas.size(), std::size(casos));
    for (qsizetype i = 0; i < linhas.size(); ++i)
        EXPECT_EQ(linhas.at(i).centavos, casos[i].centavos) << casos[i].situacao;
    EXPECT_EQ(TotalCentavos(linhas), 2 * 12345);
}

// A state keeps the entries whose note (the lowest CdDoc) names a person of the company in that
// state; no note, another state, an empty state or another company's person are left out. The
// state list follows the entries' order, without repeats or empty states.
TEST_P(LeituraReg, EstadoPelaNotaDeMenorNumeroEPessoaDaEmpresa)
{
    Pessoa(db(), u"SC1"_s, u"SC"_s);
    Pessoa(db(), u"PR1"_s, u"PR"_s);
    Pessoa(db(), u"VAZIO"_s, u""_s);
    Pessoa(db(), u"OUTRA"_s, u"SC"_s, 902);
    const auto entrada = [&](int dia, const QString& pessoa) {
        return Lancamento(db(), QDate(2024, 3, dia), u"1102"_s, dia, pessoa);
    };
    Nota(db(), 11, entrada(1, u"A"_s), u"SC1"_s, u"EU"_s);
    Nota(db(), 12, entrada(2, u"B"_s), u"PR1"_s, u"EU"_s);
    entrada(3, u"SEM NOTA"_s);
    Nota(db(), 14, entrada(4, u"C"_s), u"VAZIO"_s, u"EU"_s);
    Nota(db(), 15, entrada(5, u"D"_s), u"OUTRA"_s, u"EU"_s);
    const qint64 duas = entrada(6, u"E"_s);
    Nota(db(), 17, duas, u"SC1"_s, u"EU"_s);
    Nota(db(), 16, duas, u"PR1"_s, u"EU"_s); // the lowest CdDoc decides: PR
    Nota(db(), 18, entrada(7, u"F"_s), u"SC1"_s, u"EU"_s);
    // An exit's state is its recipient's.
    Nota(db(), 19, Lancamento(db(), QDate(2024, 3, 8), u"5102"_s, 8, u"G"_s), u"SC1"_s, u"PR1"_s);

    const QDate i(2024, 3, 1), f(2024, 3, 31);
    const auto pessoas = [&](DirecaoRegistro d, const QString& uf) {
        QStringList t;
        for (const LinhaRegSimplificado& l : LeLinhasRegSimplificado(db(), consulta(d, i, f, uf)))
            t << l.pessoa;
        return t;
    };
    EXPECT_EQ(pessoas(DirecaoRegistro::Entradas, u"SC"_s), (QStringList{u"A"_s, u"F"_s}));
    EXPECT_EQ(pessoas(DirecaoRegistro::Entradas, u"PR"_s), (QStringList{u"B"_s, u"E"_s}));
    EXPECT_EQ(pessoas(DirecaoRegistro::Entradas, u"sc"_s), QStringList());
    EXPECT_EQ(pessoas(DirecaoRegistro::Entradas, QString()).size(), 7);
    EXPECT_EQ(pessoas(DirecaoRegistro::Saidas, u"PR"_s), QStringList{u"G"_s});
    EXPECT_EQ(EstadosRegSimplificado(db(), consulta(DirecaoRegistro::Entradas, i, f)),
              (QStringList{u"SC"_s, u"PR"_s}));
    EXPECT_EQ(EstadosRegSimplificado(db(), consulta(DirecaoRegistro::Saidas, i, f)),
              QStringList{u"PR"_s});
}

// Brevant and Orlumo list the chosen establishment's rows; Tervano's establishment only gates.
TEST_P(LeituraReg, EstabelecimentoFiltraSoNosProgramasPorEstabelecimento)
{
    Filial(db(), CnpjMatrizReg, u"M"_s);
    Filial(db(), u"2541234567"_s, u"C"_s, u"RUA B"_s);
    Filial(db(), u"99999999000199"_s, u"M"_s, u"DE OUTRA"_s, u"99999999000199"_s);
    Lancamento(db(), QDate(2024, 3, 5), u"1102"_s, 1, u"MATRIZ"_s);
    Lancamento(db(), QDate(2024, 3, 6), u"1102"_s, 2, u"FILIAL"_s, u"2541234567"_s);

    const QVector<EstabelecimentoReg> lista = EstabelecimentosReg(db(), CodEmpresaReg);
    ASSERT_EQ(lista.size(), 2);
    EXPECT_EQ(lista[0].texto, u"12.345.678/0001-95 (matriz)"_s);
    EXPECT_EQ(lista[1].texto, u"254/1234567 (filial)"_s);

    for (const bool porEstabelecimento : {false, true}) {
        DefinicaoRegSimplificado d;
        d.porEstabelecimento = porEstabelecimento;
        const LivroRegSimplificado livro = MontaLivroRegSimplificado(
            db(), CodEmpresaReg, d, QDate(2024, 3, 1), QDate(2024, 3, 31), {}, lista[0], 1);
        EXPECT_EQ(livro.linhas.size(), porEstabelecimento ? 1 : 2);
        EXPECT_EQ(livro.total, porEstabelecimento ? 100 : 300);
    }
    // The address needs exactly one establishment of the company with that number.
    EXPECT_EQ(EnderecoEstabelecimentoReg(db(), CodEmpresaReg, u"2541234567"_s),
              std::optional(u"RUA B - SC"_s));
    Filial(db(), u"2541234567"_s, u"C"_s, u"RUA C"_s);
    EXPECT_EQ(EnderecoEstabelecimentoReg(db(), CodEmpresaReg, u"2541234567"_s), std::nullopt);
    EXPECT_EQ(EnderecoEstabelecimentoReg(db(), CodEmpresaReg, u"99999999000199"_s), std::nullopt);
}

// The print's first day: the later of the start of activity and the year's first entry (any
// CFOP); a year without entries starts on 1 January, or on the start of activity in its year.
TEST_P(LeituraReg, InicioDoLivroPorPeriodo)
{
    Lancamento(db(), QDate(2021, 3, 10), u"5102"_s, 1);
    Lancamento(db(), QDate(2020, 2, 1), u"1102"_s, 1);
    Lancamento(db(), QDate(2020, 6, 1), u"1102"_s, 1);
    const QDate inicio(2020, 5, 10), hoje(2024, 6, 15);
    EXPECT_EQ(PrimeiroLancamentoDoAno(db(), CodEmpresaReg, 2021), QDate(2021, 3, 10));
    EXPECT_EQ(PrimeiroLancamentoDoAno(db(), CodEmpresaReg, 2022), QDate());
    const struct {
        int ano;
        QDate inicioAtividade, hoje, esperado;
    } casos[] = {
        {2020, inicio, hoje, inicio},                       // activity mid-year
        {2021, inicio, hoje, QDate(2021, 3, 10)},           // activity in an earlier year
        {2022, inicio, hoje, QDate(2022, 1, 1)},            // year without entries
        {2024, QDate(2024, 4, 2), hoje, QDate(2024, 4, 2)}, // ... started this year
    };
    for (const auto& c : casos)
        EXPECT_EQ(InicioImpressao(PrimeiroLancamentoDoAno(db(), CodEmpresaReg, c.ano),
                                  c.inicioAtividade, c.ano, c.hoje),
                  c.esperado)
            << c.ano;
}

INSTANTIATE_TEST_SUITE_P(Motores, LeituraReg, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

// The years and months offered: from the start of activity, not before 07/2006.
TEST(OfertasReg, AnosEMesesDesdeOInicio)
{
    const QDate hoje(2024, 6, 15);
    const QDate cedo = InicioDasOfertas(QDate(2004, 3, 15));
    EXPECT_EQ(cedo, QDate(2006, 7, 1));
    EXPECT_EQ(AnosOferecidos(cedo, hoje).first(), 2006);
    EXPECT_EQ(AnosOferecidos(cedo, hoje).last(), 2024);
    EXPECT_EQ(MesesOferecidos(2006, cedo, hoje), (QList<int>{7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(MesesOferecidos(2010, cedo, hoje).size(), 12);
    EXPECT_EQ(MesesOferecidos(2024, cedo, hoje), (QList<int>{1, 2, 3, 4, 5, 6}));
    const QDate esteAno = InicioDasOfertas(QDate(2024, 3, 1));
    EXPECT_EQ(MesesOferecidos(2024, esteAno, hoje).first(), 3);
    EXPECT_EQ(MesesOferecidos(2024, esteAno, hoje).last(), 12);
    EXPECT_TRUE(AnosOferecidos(InicioDasOfertas(QDate(2025, 1, 1)), hoje).isEmpty());
}

TEST(OfertasReg, TextosDosTotais)
{
    EXPECT_EQ(TextoTotalTela(122450), u"1224,5"_s);
    EXPECT_EQ(TextoTotalTela(0), u"0"_s);
    EXPECT_EQ(TextoTotalTela(-1001), u"-10,01"_s);
    EXPECT_EQ(TextoTotalPagina(123450), u"1234,50"_s);
    LinhaRegSimplificado l;
    l.data = QDate(2024, 3, 1);
    l.centavos = 123456;
    EXPECT_EQ(CelulasRegSimplificado(l), (QStringList{u"01/03/2024 "_s, u" "_s, u" "_s, u" "_s,
                                                      u""_s, u"1.234,56"_s, u" "_s}));
}
