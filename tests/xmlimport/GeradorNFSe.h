#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// Municipal service notes (NFS-e) of the ABRASF layouts for the tests, written for them: one
// note of version 1.0 (values and base in Servico/Valores, documents straight under the
// identification) or 2.0x (the declaration inside the note, documents under CpfCnpj, the base
// among the note's own values), compact, with an optional prefix on every element.
struct NFSeGerada {
    bool versao2 = false;
    QString prefixo;
    QString numero = QStringLiteral("321");
    QString codigo = QStringLiteral("ABCD-1234");
    QString data = QStringLiteral("%1-03-12T10:30:00").arg(QDate::currentDate().year());
    QString descricao = QStringLiteral("CONSULTORIA CONTABIL");
    QString valor = QStringLiteral("1500.75");
    QString pis = QStringLiteral("9.75"), cofins = QStringLiteral("45.02");
    // The base, left out of the file when null (ABRASF 1.0 lets a note omit it).
    QString base = QStringLiteral("1500.75");
    QString deducoes;
    QString descontoIncondicionado, descontoCondicionado;
    // The note's ISS, written only when set: the rate as the layout writes it (1.0 a fraction,
    // 2.0x a per cent), the ISS, IssRetido ("1" withheld, "2" not) and, in 1.0, the amount
    // withheld.
    QString aliquota, iss, issRetido, valorIssRetido;
    QString prestador = QStringLiteral("44555666000172");
    QString prestadorNome = QStringLiteral("ESCRITORIO PRESTADOR LTDA");
    bool prestadorPorCpf = false;
    QString telefone = QStringLiteral("554833334444");
    QString tomador = QStringLiteral("11222333000181");
    QString tomadorNome = QStringLiteral("EMPRESA");
};

inline QString ElementoNFSe(const NFSeGerada& g, const QString& nome, const QString& conteudo)
{
    return u'<' + g.prefixo + nome + u'>' + conteudo + QStringLiteral("</") + g.prefixo + nome +
           u'>';
}

inline QString NotaNFSe(const NFSeGerada& g)
{
    const auto e = [&](const char* nome, const QString& conteudo) {
        return ElementoNFSe(g, QString::fromLatin1(nome), conteudo);
    };
    const auto documento = [&](const QString& numero, bool cpf) {
        const QString d = e(cpf ? "Cpf" : "Cnpj", numero);
        return g.versao2 ? e("CpfCnpj", d) : d;
    };
    QString valores =
        e("ValorServicos", g.valor) + e("ValorPis", g.pis) + e("ValorCofins", g.cofins);
    const auto opcional = [&](const char* nome, const QString& conteudo) {
        return conteudo.isNull() ? QString() : e(nome, conteudo);
    };
    const QString issDaNota = opcional("Aliquota", g.aliquota) + opcional("ValorIss", g.iss);
    if (!g.versao2)
        valores += opcional("IssRetido", g.issRetido) +
                   opcional("ValorIssRetido", g.valorIssRetido) + opcional("BaseCalculo", g.base) +
                   issDaNota;
    if (!g.deducoes.isNull())
        valores += e("ValorDeducoes", g.deducoes);
    if (!g.descontoIncondicionado.isNull())
        valores += e("DescontoIncondicionado", g.descontoIncondicionado);
    if (!g.descontoCondicionado.isNull())
        valores += e("DescontoCondicionado", g.descontoCondicionado);
    const QString servico =
        e("Servico",
          e("Valores", valores) + (g.versao2 ? opcional("IssRetido", g.issRetido) : QString()) +
              e("ItemListaServico", QStringLiteral("1701")) + e("Discriminacao", g.descricao) +
              e("CodigoMunicipio", QStringLiteral("4205407")));
    const QString endereco = e(
        "Endereco", e("Endereco", QStringLiteral("RUA DAS FLORES")) +
                        e("Numero", QStringLiteral("10")) + e("Bairro", QStringLiteral("CENTRO")) +
                        e("CodigoMunicipio", QStringLiteral("4205407")) +
                        e("Uf", QStringLiteral("SC")) + e("Cep", QStringLiteral("88010000")));
    const QString prestador =
        e("PrestadorServico",
          e("IdentificacaoPrestador", documento(g.prestador, g.prestadorPorCpf) +
                                          e("InscricaoMunicipal", QStringLiteral("55501"))) +
              e("RazaoSocial", g.prestadorNome) + endereco +
              e("Contato", e("Telefone", g.telefone) + e("Email", QStringLiteral("p@x.com"))));
    const QString tomador =
        e("TomadorServico", e("IdentificacaoTomador", documento(g.tomador, false)) +
                                e("RazaoSocial", g.tomadorNome) + endereco);
    const QString rps =
        e("IdentificacaoRps", e("Numero", QStringLiteral("77")) + e("Serie", QStringLiteral("A")));
    QString corpo =
        e("Numero", g.numero) + e("CodigoVerificacao", g.codigo) + e("DataEmissao", g.data);
    if (g.versao2)
        corpo +=
            e("ValoresNfse", opcional("BaseCalculo", g.base) + issDaNota) + prestador +
            e("DeclaracaoPrestacaoServico",
              e("InfDeclaracaoPrestacaoServico",
                e("Rps", rps) + servico + e("Prestador", documento(g.prestador, false)) + tomador));
    else
        corpo += rps + servico + prestador + tomador;
    return e("Nfse", u'<' + g.prefixo + QStringLiteral("InfNfse Id=\"N1\">") + corpo +
                         QStringLiteral("</") + g.prefixo + QStringLiteral("InfNfse>"));
}

// A query answer holding the notes, as the municipal portals give it.
inline QString TextoNFSe(const QList<NFSeGerada>& notas)
{
    QString lista;
    for (const NFSeGerada& g : notas)
        lista += QStringLiteral("<CompNfse>") + NotaNFSe(g) + QStringLiteral("</CompNfse>");
    const QString tc = notas.value(0).prefixo.isEmpty()
                           ? QString()
                           : QStringLiteral(" xmlns:tc=\"http://www.abrasf.org.br/tipos.xsd\"");
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><ConsultarNfseResposta "
                          "xmlns=\"http://www.abrasf.org.br/nfse.xsd\"") +
           tc + QStringLiteral("><ListaNfse>") + lista +
           QStringLiteral("</ListaNfse></ConsultarNfseResposta>");
}

inline QString TextoNFSe(const NFSeGerada& g = {})
{
    return TextoNFSe(QList<NFSeGerada>{g});
}
