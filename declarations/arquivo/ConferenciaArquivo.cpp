/*
 * Reads a finished file back and compares it with its layout. Each line is stripped of its ending,
 * matched to a register, cut into fields by width or by separator, and then checked field by
 * field. Errors are gathered, not thrown; a line that cannot be matched or cut is reported and
 * skipped, so the closing check receives only the lines that were cut.
 */
#include "ConferenciaArquivo.h"

using namespace Qt::StringLiterals;

namespace {

// The register of a fixed-width line: the longest code the line begins with.
const Registro* RegistroDaLinha(const Leiaute& leiaute, const QString& linha)
{
    // With the codes "1" and "10", a line starting "10" takes "10" whatever their order in the
    // table. The answer points into the layout and is null when no code fits.
    const Registro* achado = nullptr;
    for (const Registro& r : leiaute.registros)
        if (linha.startsWith(r.codigo) && (!achado || r.codigo.size() > achado->codigo.size()))
            achado = &r;
    return achado;
}

bool SoTemDigitos(const QString& texto)
{
    // An empty text passes, so an empty numeric field of a separated line is no error.
    for (const QChar c : texto)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

} // namespace

QStringList ConfereArquivo(const Leiaute& leiaute, const QByteArray& conteudo)
{
    QStringList erros;
    if (conteudo.startsWith("\xEF\xBB\xBF"))
        erros << u"o arquivo começa com uma marca de ordem de bytes"_s;
    // An empty file passes this test and has no lines to check.
    if (!conteudo.isEmpty() && !conteudo.endsWith("\r\n"))
        erros << u"a última linha não termina em CR LF"_s;
    // "a\r\nb\r\n" splits into "a\r", "b\r" and an empty piece; that last piece is no line and is
    // dropped.
    QList<QByteArray> brutas = conteudo.split('\n');
    if (!brutas.isEmpty() && brutas.last().isEmpty())
        brutas.removeLast();
    QList<Leiaute::LinhaLida> lidas;
    for (qsizetype n = 0; n < brutas.size(); ++n) {
        QByteArray bruta = brutas.at(n);
        const QString onde = u"linha %1"_s.arg(n + 1);
        // A missing CR is reported, but the line is still checked; only a CR that is there is cut
        // off.
        if (!bruta.endsWith('\r'))
            erros << onde + u": termina sem CR"_s;
        else
            bruta.chop(1);
        if (bruta.contains('\r'))
            erros << onde + u": CR no meio da linha"_s;
        // Latin-1 gives one character per byte, so the sizes below are also widths in bytes.
        const QString linha = QString::fromLatin1(bruta);
        Leiaute::LinhaLida lida;
        lida.texto = linha;
        const Registro* registro = nullptr;
        if (leiaute.forma == FormaLinha::LarguraFixa) {
            registro = RegistroDaLinha(leiaute, linha);
            if (!registro) {
                erros << onde + u": registro desconhecido"_s;
                continue;
            }
            // The register's own width must match, and also the width common to all lines when the
            // layout sets one.
            if (linha.size() != registro->largura() ||
                (leiaute.larguraLinha > 0 && linha.size() != leiaute.larguraLinha)) {
                erros << onde + u": registro %1 com %2 caracteres, esperados %3"_s
                                    .arg(registro->codigo)
                                    .arg(linha.size())
                                    .arg(registro->largura());
                continue;
            }
            // Fields start after the code: with a code of 2 characters and widths 3 and 4, they
            // are read at positions 2 and 5.
            qsizetype pos = registro->codigo.size();
            for (const Campo& c : registro->campos) {
                lida.campos << linha.mid(pos, c.tamanho);
                pos += c.tamanho;
            }
        } else {
            QStringList partes = linha.split(leiaute.separador);
            // With ";" as separator, ";A;B;" splits into "", "A", "B" and "". The empty first
            // piece proves the opening separator and is removed so that it doesn't count as a
            // field.
            if (leiaute.abreComSeparador) {
                if (partes.isEmpty() || !partes.first().isEmpty()) {
                    erros << onde + u": não começa com o separador"_s;
                    continue;
                }
                partes.removeFirst();
            }
            // The empty last piece proves the closing separator in the same way; "A;B" fails here
            // because its last piece is "B".
            if (partes.isEmpty() || !partes.last().isEmpty()) {
                erros << onde + u": não termina com o separador"_s;
                continue;
            }
            partes.removeLast();
            // The code is taken off before the fields are counted, as it is not one of them. A
            // layout that writes no code can only be matched when it has a single register.
            if (leiaute.escreveCodigo) {
                for (const Registro& r : leiaute.registros)
                    if (!partes.isEmpty() && r.codigo == partes.first())
                        registro = &r;
                if (registro)
                    partes.removeFirst();
            } else if (leiaute.registros.size() == 1) {
                registro = &leiaute.registros.first();
            }
            if (!registro) {
                erros << onde + u": registro desconhecido"_s;
                continue;
            }
            // From here on lida.campos has one entry for each field of the register, which the
            // indexing below relies on.
            if (partes.size() != registro->campos.size()) {
                erros << onde + u": registro %1 com %2 campos, esperados %3"_s.arg(registro->codigo)
                                    .arg(partes.size())
                                    .arg(registro->campos.size());
                continue;
            }
            lida.campos = partes;
        }
        lida.codigo = registro->codigo;
        for (qsizetype i = 0; i < registro->campos.size(); ++i) {
            const Campo& c = registro->campos.at(i);
            const bool numerico = c.tipo == TipoCampo::Numero || c.tipo == TipoCampo::NumeroCurto ||
                                  c.tipo == TipoCampo::Digitos || c.tipo == TipoCampo::Data;
            QString valor = lida.campos.at(i);
            // Separated lines carry a decimal comma, so "12,5" is tested as "125"; in fixed-width
            // lines a comma counts as an error.
            if (leiaute.forma == FormaLinha::Separada)
                valor.remove(u',');
            if (numerico && !SoTemDigitos(valor))
                erros << onde + u": registro %1, campo %2 \"%3\" não é só dígitos"_s.arg(
                                    registro->codigo, c.nome, lida.campos.at(i));
            // Fixed-width fields already have their exact size, so only separated texts are
            // measured here, and a width of 0 means no maximum.
            if (leiaute.forma == FormaLinha::Separada && c.tamanho > 0 && !numerico &&
                lida.campos.at(i).size() > c.tamanho)
                erros << onde + u": registro %1, campo %2 com %3 caracteres, máximo %4"_s
                                    .arg(registro->codigo, c.nome)
                                    .arg(lida.campos.at(i).size())
                                    .arg(c.tamanho);
        }
        lidas << lida;
    }
    // Works on the lines as a whole, so it runs after the loop, and also when errors were already
    // found.
    if (leiaute.confereFechamento)
        erros << leiaute.confereFechamento(lidas);
    return erros;
}
