#include "RecusasPrevias.h"

#include "xmlimport/gravacao/RecusasNota.h"
#include "xmlimport/leitura/ArvoreXML.h"
#include "xmlimport/leitura/LeitorNFe.h"

#include <QByteArrayView>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

bool Branco(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// A character of an XML name (ASCII; any byte above it may be one too).
bool CaractereDeNome(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           c == '_' || c == '-' || c == '.' || c == ':' || (static_cast<unsigned char>(c) & 0x80);
}

// Whether an element of that name (any prefix) may hold a situation of tax substitution. Every
// occurrence of the name in the bytes is looked at: as the name of a closing tag it says nothing;
// as an opening tag "<nome>" (or "<prefixo:nome>") followed by digits alone, blanks around them,
// and a closing tag, the digits are the situation; in any other form XML allows (blanks or
// attributes in the tag, a comment, a processing instruction, a CDATA section or a character
// reference in its text) the scan cannot tell, and the file is parsed.
bool SituacaoDeSubstituicaoNosBytes(QByteArrayView b, QByteArrayView nome)
{
    for (qsizetype p = b.indexOf(nome); p >= 0; p = b.indexOf(nome, p + 1)) {
        const qsizetype fimDoNome = p + nome.size();
        // Part of another name, or a word of a text.
        if (fimDoNome < b.size() && CaractereDeNome(b[fimDoNome]) && b[fimDoNome] != ':')
            continue;
        qsizetype inicio = p;
        if (inicio > 0 && b[inicio - 1] == ':') {
            --inicio;
            while (inicio > 0 && CaractereDeNome(b[inicio - 1]) && b[inicio - 1] != ':')
                --inicio;
        } else if (inicio > 0 && CaractereDeNome(b[inicio - 1]))
            continue;
        if (inicio >= 2 && b[inicio - 1] == '/' && b[inicio - 2] == '<')
            continue; // a closing tag
        if (inicio == 0 || b[inicio - 1] != '<')
            continue; // a word of a text
        if (fimDoNome >= b.size() || b[fimDoNome] != '>')
            return true;
        qsizetype i = fimDoNome + 1;
        while (i < b.size() && Branco(b[i]))
            ++i;
        const qsizetype digitos = i;
        while (i < b.size() && b[i] >= '0' && b[i] <= '9')
            ++i;
        const QByteArrayView situacao = b.sliced(digitos, i - digitos);
        while (i < b.size() && Branco(b[i]))
            ++i;
        if (i + 1 >= b.size() || b[i] != '<' || b[i + 1] != '/')
            return true;
        QString texto = QString::fromLatin1(situacao);
        if (texto.size() == 2)
            texto.prepend(u'0');
        if (SituacaoDeSubstituicao(texto))
            return true;
    }
    return false;
}

// Whether the file must be parsed before the complement: text of more bytes a letter (UTF-16,
// UTF-32), which the scan does not read; an event (tpEvento, in whatever form its tags take: a
// cancellation may be one); or, where the batch refuses tax substitution, an element CST or
// CSOSN that may hold such a situation.
bool PrecisaDeLeituraPrevia(const QByteArray& conteudo, bool recusaSubstituicao)
{
    const QByteArrayView b(conteudo);
    if (b.size() < 4 || b.first(4).contains('\0') || b.startsWith("\xFF\xFE") ||
        b.startsWith("\xFE\xFF"))
        return true;
    if (b.contains("tpEvento"))
        return true;
    return recusaSubstituicao && (SituacaoDeSubstituicaoNosBytes(b, "CST") ||
                                  SituacaoDeSubstituicaoNosBytes(b, "CSOSN"));
}

} // namespace

std::optional<LeituraPrevia> LeAntesDoComplemento(const VarianteImportacao& v,
                                                  const QList<ArquivoLote>& arquivos,
                                                  const std::function<bool(int, int)>& progresso)
{
    LeituraPrevia previa;
    if (v.servico)
        return previa;
    const int total = int(arquivos.size());
    for (int i = 0; i < total; ++i) {
        LeituraNota recusa;
        const std::optional<QByteArray> conteudo = ConteudoDoArquivo(arquivos[i].caminho, recusa);
        if (conteudo && PrecisaDeLeituraPrevia(*conteudo, !v.mensagemSubstituicao.isEmpty())) {
            const LeituraNota lida = LeNFe(*conteudo);
            if (TrazCancelamento(lida) && !previa.canceladas.contains(lida.nota.chave))
                previa.canceladas.insert(lida.nota.chave, arquivos[i].nome);
            else if (lida.lida())
                if (auto r = RecusaSubstituicao(lida.nota, v, arquivos[i].nome))
                    previa.recusas.append({i, *r});
        }
        if (progresso && !progresso(i + 1, total))
            return std::nullopt;
    }
    return previa;
}

QString AvisoDasRecusasPrevias(const VarianteImportacao& v, const QList<ArquivoLote>& arquivos,
                               const QList<RecusaPrevia>& recusas)
{
    QStringList nomes;
    for (const RecusaPrevia& r : recusas)
        nomes << arquivos[r.indice].nome;
    return v.mensagemSubstituicao +
           (nomes.size() == 1
                ? u" Esta nota não será importada; anote o seu nome e lance-a manualmente: %1."_s
                : u" Estas notas não serão importadas; anote os seus nomes e lance-as "
                  "manualmente: %1."_s)
               .arg(nomes.join(u", "_s));
}

QList<ArquivoLote> SemAsRecusadas(const QList<ArquivoLote>& arquivos,
                                  const QList<RecusaPrevia>& recusas)
{
    QSet<int> recusados;
    for (const RecusaPrevia& r : recusas)
        recusados.insert(r.indice);
    QList<ArquivoLote> restantes;
    for (int i = 0; i < arquivos.size(); ++i)
        if (!recusados.contains(i))
            restantes.append(arquivos[i]);
    return restantes;
}
