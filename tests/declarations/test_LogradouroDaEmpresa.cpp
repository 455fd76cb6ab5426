#include "ApoioSpedFiscal.h"
#include "books/termos/TermosLivro.h"
#include "company/SelecaoEmpresa.h"
#include "company/SelecionaEstab.h"
#include "core/empresa/LogradouroEmpresa.h"
#include "core/programa/EstadoPrograma.h"
#include "declarations/sintegra/GeraSintegra.h"
#include "fiscalbooks/termos/TermoFiscal.h"

using namespace Qt::StringLiterals;

namespace {

// The company's street as each book and file reads it, from the street type chosen in its
// registration and the street typed.
class LogradouroDaEmpresa : public SpedFiscalTeste {
protected:
    // The street type's code of that text in the shipped list.
    int tipo(const QString& texto) const
    {
        return valor("SELECT codigo FROM logradouros WHERE tipo = ?", {texto}).toInt();
    }
};

// Every path that writes the company's address: the books' terms (journal, cash book, ledger,
// statements), the inventory's fiscal term, the report headings, the establishment the
// selection creates, SPED Fiscal's 0005 and Sintegra's record 11. Each writes the street with
// its type, once, however the street was typed.
TEST_P(LogradouroDaEmpresa, CadaLivroEArquivoEscreveORuaComOSeuTipo)
{
    struct Caso {
        const char* tipo; // empty: none chosen
        const char* logradouro;
        QString esperado;
    };
    const Caso casos[] = {
        {"Avenida", "BRASIL", u"AVENIDA BRASIL"_s},
        {"Rua", "DAS FLORES", u"RUA DAS FLORES"_s},
        // A street typed whole, with this type or another one, abbreviated or not.
        {"Rua", "RUA A", u"RUA A"_s},
        {"Rua", "AV. BRASIL", u"AV. BRASIL"_s},
        {"Rua", "TRAVESSA DO MAR", u"TRAVESSA DO MAR"_s},
        // A one-letter street is a name, not an abbreviation.
        {"Rua", "A", u"RUA A"_s},
        {"Avenida Contorno", "NORTE", u"AVENIDA CONTORNO NORTE"_s},
        {"", "RUA A", u"RUA A"_s},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.logradouro);
        const QString tipoTexto = QString::fromUtf8(c.tipo);
        const QVariant codigo = tipoTexto.isEmpty() ? QVariant() : QVariant(tipo(tipoTexto));
        ASSERT_TRUE(tipoTexto.isEmpty() || codigo.toInt() > 0) << c.tipo;
        sql("UPDATE empresas SET tipologradouro = ?, logradouro = ? WHERE codigo_empresa = ?",
            {codigo, QString::fromUtf8(c.logradouro), Empresa});
        EXPECT_EQ(LogradouroEmpresa(db(), Empresa), c.esperado);

        EXPECT_EQ(LeDadosTermo(db(), Empresa, false).endereco,
                  c.esperado + u", S/N - FLORIANÓPOLIS - SC"_s);
        PedidoTermo inventario;
        inventario.modelo = u"Inv"_s;
        EXPECT_EQ(LeDadosTermoFiscal(db(), Empresa, inventario).corpo.value(4), c.esperado);
        const std::optional<EmpresaSelecao> selecao = LeEmpresaSelecao(db(), Empresa);
        ASSERT_TRUE(selecao);
        DefineContextoEmpresa(*selecao);
        EXPECT_EQ(EnderecoEmpresaAtual, c.esperado + u" Nº S/N - FLORIANÓPOLIS - SC"_s);

        // An establishment of a CNPJ the company has not used yet, and its head office.
        const QString cnpj = u"9988877700%1"_s.arg(10 + n++);
        SelecionaEstab(db(), Empresa, cnpj);
        EXPECT_EQ(valor("SELECT CdEndereco FROM CGePessoa WHERE CdCNPJ = ? AND CodEmpresa = ? "
                        "AND TipoRelCom = 'ESTA'",
                        {cnpj, Empresa})
                      .toString(),
                  c.esperado);
        EXPECT_EQ(valor("SELECT endereco FROM filiais WHERE cnpj_matriz = ?", {cnpj}).toString(),
                  c.esperado);

        PedidoSpedFiscal p = pedido({2024, 3, 1}, {2024, 3, 31}, Programa::Tervano);
        p.vencimento = {2024, 4, 10};
        p.codigoReceita = u"1490"_s;
        EXPECT_EQ(Linha(GeraSpedFiscal(db(), p), u"0005"_s).section(u'|', 4, 4), c.esperado);
        const EscritorArquivo sintegra =
            GeraSintegra(db(), {Empresa,
                                u"E1"_s,
                                {2024, 3, 1},
                                {2024, 3, 31},
                                PerfilSintegraDoPrograma(Programa::Tervano)});
        QString registro11;
        for (const QString& l : sintegra.textoLinhas())
            if (l.startsWith(u"11"_s))
                registro11 = l;
        EXPECT_EQ(registro11.mid(2, 34).trimmed(), c.esperado);
    }
}

INSTANCIA_MOTORES(LogradouroDaEmpresa);

} // namespace
