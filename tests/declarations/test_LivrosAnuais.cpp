/*
 * Tests the yearly book files through GeraLivroAnual, comparing the generated text byte for byte
 * with expected lines. SetUp seeds one company with entries that fall inside and outside the 2023
 * file, and each test adds its own stock, cancelled notes or registration change before
 * generating. The gera helper fixes the company and the Tervano profile, so a test varies just the
 * book and the year.
 */
#include "ApoioDeclaracoes.h"
#include "declarations/anuais/LivrosAnuais.h"

using namespace Qt::StringLiterals;

namespace {

class LivrosAnuaisTeste : public DeclaracoesTeste {
protected:
    void SetUp() override
    {
        DeclaracoesTeste::SetUp();
        // The slash is dropped in the file, leaving the ten digits 1234567890 that the generator
        // requires.
        sql("UPDATE empresas SET inscricaoEst = '123/4567890' WHERE codigo_empresa = ?", {Empresa});
        // January's two entries, CFOPs 1102 and 2102, add up to 1000.20 + 500.05 = 1500.25,
        // written as 1500 among the whole reais and 25 among the cents.
        lancamento(1, {2023, 1, 10}, "1102", 1000.20, true);
        lancamento(2, {2023, 1, 31}, "2102", 500.05, true);
        lancamento(3, {2023, 3, 1}, "1102", 80, true);
        lancamento(4, {2023, 2, 1}, "5102", 300, true);
        lancamento(5, {2023, 2, 1}, "1102", 999, false); // another regime's entry
        lancamento(6, {2024, 1, 1}, "1102", 7, true);    // another year
    }

    void lancamento(int codigo, const QDate& data, const char* cfop, double valor, bool ss) const
    {
        // LP stays FALSE, so an entry with ss false belongs to neither regime.
        sql("INSERT INTO lancamentos (codigo, codempresa, lancamento, cfop, valor, SS, LP) "
            "VALUES (?, ?, ?, ?, ?, ?, FALSE)",
            {codigo, Empresa, data, QString::fromLatin1(cfop), valor, ss});
    }

    ResultadoLivroAnual gera(LivroAnual livro, const char* ano = "2023") const
    {
        return GeraLivroAnual(db(), {Empresa, livro, QString::fromLatin1(ano), u"1"_s,
                                     PerfilLivrosAnuaisDoPrograma(Programa::Tervano)});
    }
};

TEST_P(LivrosAnuaisTeste, EntradasSaidasEInventarioDoAno)
{
    // Stock value: 3 x 2.50 + 2 x 1000.25 = 7.50 + 2000.50 = 2008.00, which the inventory line
    // splits into 2008 and 00.
    inventario(2023, "P1", 3, 2.5);
    inventario(2023, "P2", 2, 1000.25);
    const struct {
        LivroAnual livro;
        const char* linha;
    } casos[] = {
        {LivroAnual::Entradas, ";1234567890;1;ENT;01012023;31122023;01;;03;;;;;;;;;;1500;;80;;;;;;;"
                               ";;;25;;00;;;;;;;;;;;;;;"
                               ";;;;;\r\n"},
        {LivroAnual::Saidas,
         ";1234567890;1;SAI;01012023;31122023;;02;;;;;;;;;;;;300;;;;;;;;;;;;00;;"
         ";;;;;;;;;;;;;;;;;;\r\n"},
        {LivroAnual::Inventario, ";1234567890;1;INV;01012023;31122023;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;"
                                 ";;;;;;;31122023;2008;00;;;;;;;\r\n"},
    };
    for (const auto& c : casos) {
        const ResultadoLivroAnual r = gera(c.livro);
        EXPECT_EQ(r.aviso, QString());
        EXPECT_EQ(r.arquivo.falhas().size(), 0);
        EXPECT_EQ(r.arquivo.conteudo().toStdString(), std::string(c.linha));
        EXPECT_EQ(ConfereArquivo(r.arquivo.leiaute(), r.arquivo.conteudo()), QStringList());
    }
    // The line of the published example: 95 characters before its end.
    EXPECT_EQ(gera(LivroAnual::Entradas).arquivo.textoLinhas().value(0).size(), 95);
}

// An entry whose note is cancelled adds nothing to its month: March keeps its 80,00 and April's
// cancelled sale of 450,00 leaves the month empty.
TEST_P(LivrosAnuaisTeste, NotaCanceladaNaoSomaNoMes)
{
    lancamento(7, {2023, 3, 20}, "1102", 120, true);
    lancamento(8, {2023, 4, 5}, "1102", 450, true);
    // CodNotaSS_LP carries the entry's code, which ties note 70 to entry 7 and note 80 to entry 8;
    // situation 02 marks both cancelled.
    for (const auto& [cdDoc, codigo] : {std::pair{70, 7}, std::pair{80, 8}})
        sql("INSERT INTO CLFNotasFiscais (CdDoc, CodEmpresa, CodNotaSS_LP, NrDoc, "
            "SituacaoNotaICMS_IPI) VALUES (?, ?, ?, ?, '02')",
            {cdDoc, Empresa, codigo, QString::number(cdDoc)});
    // Field 0 is empty because the line starts with a semicolon. Month numbers fill fields 6 to
    // 17, whole reais 18 to 29 and cents 30 to 41, so March sits at 8, 20 and 32.
    const QStringList campos =
        QString::fromLatin1(gera(LivroAnual::Entradas).arquivo.conteudo()).split(u';');
    EXPECT_EQ(campos.value(8), u"03"_s);   // March still has its 80,00
    EXPECT_EQ(campos.value(9), QString()); // April: nothing
    EXPECT_EQ(campos.value(20), u"80"_s);  // March's whole reais
}

TEST_P(LivrosAnuaisTeste, AvisosDaInscricaoEDoAnoSemLancamentos)
{
    EXPECT_EQ(gera(LivroAnual::Entradas, "2022").aviso, u"Não há lançamentos para este arquivo"_s);
    // Nine digits once the dots are gone, one short. The exits book does have an entry in 2023, so
    // the notice can't come from an empty year.
    sql("UPDATE empresas SET inscricaoEst = '123.456.789' WHERE codigo_empresa = ?", {Empresa});
    EXPECT_EQ(gera(LivroAnual::Saidas).aviso, u"A Inscrição Estadual deve conter 10 dígitos."_s);
}

TEST_P(LivrosAnuaisTeste, NomesPorPrograma)
{
    EXPECT_EQ(NomeArquivoLivroAnual(LivroAnual::Saidas, u"X"_s,
                                    PerfilLivrosAnuaisDoPrograma(Programa::Tervano)),
              u"SaídaSN - X.txt"_s);
    EXPECT_EQ(NomeArquivoLivroAnual(LivroAnual::Inventario, u"X"_s,
                                    PerfilLivrosAnuaisDoPrograma(Programa::Brevant)),
              u"InventárioLP - X.txt"_s);
}

INSTANTIATE_TEST_SUITE_P(Motores, LivrosAnuaisTeste, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
