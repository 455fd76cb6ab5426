/*
 * Composes and draws the opening or closing page of a numbered book. LeDadosTermo gathers the
 * stored texts, one of the variant builders chooses the layout and wording, and the caller adds
 * the sheets, period and term dates before DesenhaTermo joins them. The drawing mixes fixed
 * positions from Posicoes with the canvas's current line, so the order of its steps decides where
 * several blocks land.
 */
#include "TermosLivro.h"

#include "core/banco/ExisteTabela.h"
#include "core/banco/Recordset.h"
#include "core/empresa/LogradouroEmpresa.h"
#include "core/interface/mod_Formatacao.h"
#include "core/programa/Programa.h"
#include "core/programa/mod_Inicializacao.h"
#include "core/relatorio/CanvasRelatorio.h"
#include "core/relatorio/TextoRelatorio.h"

#include <QLocale>
#include <algorithm>

namespace {

const QString Arial = QStringLiteral("Arial");
// Each wrapped block uses this width in both orientations, so a landscape term wraps no wider than
// a portrait one.
constexpr int LarguraBloco = 140;

// Where the blocks of a term stand, by orientation and kind.
struct PosicoesTermo {
    // Posicoes fills these fields by position, so adding, removing or reordering one shifts the
    // numbers in each of its tables.
    double direitaFrame, baseFrame;
    double folioX;
    double tituloX, tituloY;
    double livroX, livroY;
    double empresaY;
    double registroY;
    double paragrafoY;
    double dataY; // 0: the line after the paragraph
    double responsavelX, contadorX, assinaturaY;
};

bool RegistroSimplificado(LivroTermo livro)
{
    return livro == LivroTermo::RegistroEntradas || livro == LivroTermo::RegistroSaidas;
}

PosicoesTermo Posicoes(const VarianteTermo& v)
{
    // The registers are tested before the orientation, so paisagem has no effect on their
    // positions.
    if (RegistroSimplificado(v.livro))
        return v.abertura
                   ? PosicoesTermo{195, 269, 190, 61, 58, 64, 70, 113, 135, 150, 175, 32, 110, 200}
                   : PosicoesTermo{195, 269, 190, 45, 58, 64, 70, 113, 135, 150, 175, 32, 110, 200};
    // Both journal layouts, landscape and portrait, have 0 for dataY: the date follows the
    // paragraph, however many lines it takes.
    if (v.livro == LivroTermo::Diario && v.paisagem)
        return v.abertura
                   ? PosicoesTermo{280, 200, 270, 100, 58, 125, 70, 80, 100, 115, 0, 52, 150, 155}
                   : PosicoesTermo{280, 200, 270, 90, 58, 120, 70, 80, 100, 111, 0, 40, 130, 150};
    if (v.livro == LivroTermo::Diario)
        return v.abertura
                   ? PosicoesTermo{195, 269, 190, 61, 58, 87, 70, 113, 135, 150, 0, 32, 110, 200}
                   : PosicoesTermo{195, 269, 190, 45, 58, 87, 70, 113, 135, 150, 0, 32, 110, 200};
    if (v.paisagem)
        return v.abertura
                   ? PosicoesTermo{280, 200, 270, 110, 48, 135, 60, 75, 95, 110, 130, 75, 160, 160}
                   : PosicoesTermo{280, 200, 260, 100, 58, 130, 70, 80, 96, 120, 0, 85, 160, 160};
    // Reached by the portrait cash book and the ledger. Only the opening term fixes the date, at
    // 175; the closing one takes the line where the canvas stands after the paragraph, or after
    // the period when that is drawn apart.
    return v.abertura
               ? PosicoesTermo{195, 269, 190, 61, 58, 87, 70, 113, 135, 150, 175, 32, 110, 200}
               : PosicoesTermo{195, 269, 190, 45, 58, 87, 70, 113, 135, 150, 0, 32, 110, 200};
}

QString NomeLivro(LivroTermo livro)
{
    // There is no default, so a compiler that checks switches over enums can report a book added
    // without a name. The journal leaves the switch and takes the return below it.
    switch (livro) {
    case LivroTermo::Caixa:
        return QStringLiteral("LIVRO CAIXA");
    case LivroTermo::Razao:
        return QStringLiteral("LIVRO RAZÃO");
    case LivroTermo::RegistroEntradas:
        return QStringLiteral("LIVRO REGISTRO DE ENTRADAS");
    case LivroTermo::RegistroSaidas:
        return QStringLiteral("LIVRO REGISTRO DE SAÍDAS");
    case LivroTermo::Diario:
        break;
    }
    return QStringLiteral("LIVRO DIÁRIO");
}

bool Preenchido(const QString& texto, bool zeroConta)
{
    // Blank text never counts as filled. With zeroConta false, " 0 " is trimmed to "0" and counts
    // as missing; with true it counts as a value.
    const QString t = texto.trimmed();
    return !t.isEmpty() && (zeroConta || t != QStringLiteral("0"));
}

// Writes the lines of a wrapped block at x from y (medida 0: not wrapped, only cut at its line
// breaks); the next line follows the last.
void Bloco(CanvasRelatorio& canvas, double x, double y, QString texto, double medida)
{
    const QString linhas =
        medida > 0 ? QuebraTextoLinhas(texto, LarguraBloco, Arial, int(medida)) : texto;
    canvas.posicao(x, y);
    // Only a full "\r\n" breaks a line here. An empty text still splits into one empty piece, so
    // the block prints at least once.
    for (const QString& linha : linhas.split(QStringLiteral("\r\n"))) {
        // Each line goes back to the block's left edge instead of starting where the previous
        // print left x.
        canvas.defineX(x);
        canvas.imprime(linha);
    }
}

QString FolioTermo(const DadosTermo& d, const VarianteTermo& v)
{
    const QString n = QString::number(d.folhas);
    // With 50 sheets the ledger shows "FOLHA: 1" when opening and "FOLHA: 50" when closing, while
    // the other books show "FOLHA: 1/50" and "FOLHA: 50/50". The single arg(n) replaces both %1
    // marks.
    if (v.livro == LivroTermo::Razao)
        return QStringLiteral("FOLHA: ") + (v.abertura ? QStringLiteral("1") : n);
    return v.abertura ? QStringLiteral("FOLHA: 1/") + n : QStringLiteral("FOLHA: %1/%1").arg(n);
}

QString RotuloArquivamento(const DadosTermo& d, const VarianteTermo& v)
{
    const QString junta =
        QStringLiteral("DATA DO ARQUIVAMENTO DO ATO CONSTITUTIVO NA JUNTA COMERCIAL: ");
    const QString cartorio = QStringLiteral(
        "DATA DO ARQUIVAMENTO DO ATO CONSTITUTIVO NO CARTÓRIO DE TÍTULOS E DOCUMENTOS: ");
    // The registers judge the NIRE as stored: a blank is a NIRE.
    if (RegistroSimplificado(v.livro))
        return d.nire.isEmpty() || d.nire == QStringLiteral("0") ? cartorio : junta;
    // The NIRE wins over the registry number. A NIRE of "0" with registry number "123" gives the
    // registry office's label; when both are missing, the choice falls back to the commercial
    // registry.
    if (v.sempreJuntaComercial || Preenchido(d.nire, false))
        return junta;
    if (Preenchido(d.registroCartorio, false))
        return cartorio;
    return junta;
}

QString LinhaRegistro(const DadosTermo& d, const VarianteTermo& v)
{
    // The registers return here even with an empty NIRE, so their term always has this line, if
    // only as the bare label.
    if (RegistroSimplificado(v.livro))
        return QStringLiteral("NIRE: ") + d.nire.toUpper();
    // Unless the variant says otherwise, "0" is a value: a NIRE of "0" prints "NIRE: 0" and hides
    // the registry number. With zeroSemRegistro the same NIRE is passed over and the registry
    // number gets its turn.
    const bool zeroConta = !v.zeroSemRegistro;
    if (Preenchido(d.nire, zeroConta))
        return QStringLiteral("NIRE: ") + d.nire.toUpper();
    if (Preenchido(d.registroCartorio, zeroConta))
        return QStringLiteral("Nº Reg. Cartório: ") + d.registroCartorio.toUpper();
    return {};
}

QString ClausulaRegistro(const DadosTermo& d)
{
    const QString cnpj = QStringLiteral(", inscrita no CNPJ sob número ") + d.cnpj;
    if (!d.planoSemFins)
        return cnpj;
    // The length of the stored text tells which document it is, which works because LeDadosTermo
    // leaves it unformatted when planoSemFins is set. Punctuation would change the count: an
    // 11-digit CPF written with dots and dash has 14 characters and would be announced as a CNPJ.
    switch (d.cnpj.size()) {
    case 0:
        // With no document at all, the NIRE identifies the company, and the registry number is
        // used only when the NIRE is empty.
        return d.nire.isEmpty() ? QStringLiteral(", inscrita no Nº Reg. Cartório sob número ") +
                                      d.registroCartorio
                                : QStringLiteral(", inscrita no NIRE sob número ") + d.nire;
    case 11:
        return QStringLiteral(", inscrita no CPF sob número ") + d.cnpj;
    case 12:
        return QStringLiteral(", inscrita no CEI sob número ") + d.cnpj;
    default:
        return cnpj;
    }
}

QString LinhaPeriodo(const DadosTermo& d)
{
    return QStringLiteral("referente ao período de ") + d.periodoInicial + QStringLiteral(" a ") +
           d.periodoFinal + QStringLiteral(".");
}

QString LocalEData(const DadosTermo& d, const QDate& data)
{
    // The locale is fixed so that the month comes out in Portuguese whatever the system's
    // language: 5 March 2024 gives "05 DE MARÇO DE 2024" after the city. An invalid date leaves
    // day, month and year blank.
    const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    return d.cidade + QStringLiteral(", ") + data.toString(QStringLiteral("dd")) +
           QStringLiteral(" DE ") + brasil.monthName(data.month()).toUpper() +
           QStringLiteral(" DE ") + data.toString(QStringLiteral("yyyy"));
}

void Assinatura(CanvasRelatorio& canvas, double x, double y, const QStringList& linhas)
{
    // Setting both coordinates lets the second signature return to the height of the first, after
    // the first has moved the canvas down.
    canvas.posicao(x, y);
    canvas.imprime(QString(37, u'_'));
    for (const QString& linha : linhas) {
        canvas.defineX(x);
        canvas.imprime(linha);
    }
}

} // namespace

QDate DataSemRegistro()
{
    // LeDadosTermo stores this value and DesenhaTermo compares against it, so both must keep
    // taking it from here.
    return QDate(1930, 1, 1);
}

DadosTermo LeDadosTermo(QSqlDatabase db, int empresa, bool planoSemFins)
{
    DadosTermo d;
    d.planoSemFins = planoSemFins;
    // Set before the query, so the marker stays when the company has no row or its row holds no
    // valid date.
    d.dataRegistro = DataSemRegistro();
    Recordset rs;
    rs.open(db, QStringLiteral("SELECT * FROM empresas WHERE codigo_empresa = ?"), {empresa});
    if (!rs.eof()) {
        d.empresa = rs.text(QStringLiteral("nome_empresa"));
        d.endereco = LogradouroEmpresa(db, empresa) + QStringLiteral(", ") +
                     rs.text(QStringLiteral("numero"));
        // Adds a separator only together with a value, so a company without a complement goes from
        // the number straight to " - " and the city, with no stray slash.
        const auto acrescenta = [&](const QString& campo, const QString& separador) {
            const QString valor = rs.text(campo);
            if (!valor.trimmed().isEmpty())
                d.endereco += separador + valor;
        };
        acrescenta(QStringLiteral("complemento"), QStringLiteral(" / "));
        acrescenta(QStringLiteral("cidade"), QStringLiteral(" - "));
        acrescenta(QStringLiteral("uf_endereco"), QStringLiteral(" - "));
        d.nire = rs.text(QStringLiteral("nire"));
        const QDate registro = rs.field(QStringLiteral("data_registro")).toDate();
        if (registro.isValid())
            d.dataRegistro = registro;
        d.inicioAtividade = rs.field(QStringLiteral("inicio_atividade")).toDate();
        QString cnpj = rs.text(QStringLiteral("cnpj"));
        // The non-profit chart keeps the stored text because ClausulaRegistro recognises the
        // document by its length.
        d.cnpj = planoSemFins ? cnpj : FormataCNPJ(cnpj);
        d.registroCartorio = rs.text(QStringLiteral("NRegistroCartorio"));
        d.cidade = rs.text(QStringLiteral("cidade"));
    }
    // The same recordset serves the queries that follow, so it is closed before being opened
    // again.
    rs.close();
    // A database may lack this table; the representative's fields then stay empty and the term is
    // still drawn. The accountant's table below is treated the same way.
    if (ExisteTabela(db, QStringLiteral("representante"))) {
        rs.open(db,
                QStringLiteral("SELECT * FROM representante WHERE codigo_empresa = ? ORDER BY 1"),
                {empresa});
        if (!rs.eof()) {
            d.responsavel = rs.text(QStringLiteral("nome"));
            QString cpf = rs.text(QStringLiteral("cpf"));
            d.cpfResponsavel = FormataCPF(cpf);
            // The column is checked before it is read. Without it tratamento stays empty and the
            // signature's last line is "()".
            if (rs.hasField(QStringLiteral("Tratamento")))
                d.tratamento = rs.text(QStringLiteral("Tratamento"));
        }
        rs.close();
    }
    if (ExisteTabela(db, QStringLiteral("contabilista"))) {
        rs.open(db, QStringLiteral("SELECT * FROM contabilista WHERE codigo = 1"));
        if (!rs.eof()) {
            d.contador = rs.text(QStringLiteral("nome"));
            d.cpfContador = rs.text(QStringLiteral("cpf"));
            if (rs.hasField(QStringLiteral("crc")))
                d.crcContador = rs.text(QStringLiteral("crc"));
        }
    }
    return d;
}

QDate DataAberturaCaixa(const DadosTermo& dados, const QDate& inicioPeriodo)
{
    // The comparison is with today's year, not the period's. Activity begun on 10 March of this
    // year gives 10 March; activity begun in an earlier year, or with no valid date, gives
    // inicioPeriodo.
    if (dados.inicioAtividade.isValid() &&
        dados.inicioAtividade.year() == QDate::currentDate().year())
        return dados.inicioAtividade;
    return inicioPeriodo;
}

VarianteTermo TermoCaixa(bool abertura, bool paisagem)
{
    VarianteTermo v;
    v.livro = LivroTermo::Caixa;
    v.abertura = abertura;
    v.paisagem = paisagem;
    v.zeroSemRegistro = paisagem && abertura;
    // This depends on the running program, so the same arguments can give different variants. The
    // flag acts in two places that must agree: ParagrafoTermo ends in a comma, and DesenhaTermo
    // prints the period separately.
    v.periodoEmLinhaPropria = !abertura && ProgramaAtual() == Programa::Orlumo;
    return v;
}

VarianteTermo TermoDiario(bool abertura, bool paisagem, bool semMovimento)
{
    VarianteTermo v;
    v.livro = LivroTermo::Diario;
    v.abertura = abertura;
    v.paisagem = paisagem;
    v.semMovimento = semMovimento;
    return v;
}

VarianteTermo TermoRegistroSimplificado(bool abertura, bool saidas, bool periodoNoParagrafo,
                                        bool enderecoEncerramento10)
{
    VarianteTermo v;
    v.livro = saidas ? LivroTermo::RegistroSaidas : LivroTermo::RegistroEntradas;
    v.abertura = abertura;
    // A register's closing paragraph states no period, so periodoNoParagrafo matters only for the
    // opening term.
    v.periodoEmLinhaPropria = abertura && !periodoNoParagrafo;
    v.enderecoEncerramento10 = enderecoEncerramento10;
    return v;
}

VarianteTermo TermoRazao(bool abertura)
{
    VarianteTermo v;
    v.livro = LivroTermo::Razao;
    v.abertura = abertura;
    // Makes RotuloArquivamento skip its NIRE test; the registration line itself is still chosen by
    // LinhaRegistro.
    v.sempreJuntaComercial = !abertura && ProgramaAtual() == Programa::Brevant;
    return v;
}

QString ParagrafoTermo(const DadosTermo& d, const VarianteTermo& v)
{
    const QString n = QString::number(d.folhas);
    if (RegistroSimplificado(v.livro)) {
        const QString inicio = QStringLiteral("Contém este livro ") + n +
                               QStringLiteral(" folhas numeradas de 1 a ") + n;
        if (!v.abertura)
            return inicio + QStringLiteral(", e serviu de ") + NomeLivro(v.livro) +
                   QStringLiteral(" da empresa ") + d.empresa +
                   QStringLiteral(", inscrita no CGC/TE sob o número ") + d.inscricao +
                   QStringLiteral(".");
        const QString texto = inicio + QStringLiteral(", e servirá de ") + NomeLivro(v.livro) +
                              QStringLiteral(" da empresa ") + d.empresa +
                              QStringLiteral(", inscrita sob o CGC/TE ") + d.inscricao;
        // The comma leaves the sentence open for the period line that DesenhaTermo writes below;
        // otherwise the period is joined here and brings its own full stop.
        return v.periodoEmLinhaPropria ? texto + QStringLiteral(",")
                                       : texto + QStringLiteral(", ") + LinhaPeriodo(d);
    }
    QString texto =
        QStringLiteral("Contém este livro ") + n + QStringLiteral(" folhas numeradas de 1 a ") + n +
        (v.abertura ? QStringLiteral(", e servirá de ") : QStringLiteral(", e serviu de ")) +
        NomeLivro(v.livro) + QStringLiteral(" da ") + d.empresa + ClausulaRegistro(d);
    // The ledger's paragraph ends before the period, so periodoInicial and periodoFinal are not
    // needed for that book.
    if (v.livro == LivroTermo::Razao)
        return texto + QStringLiteral(".");
    if (v.periodoEmLinhaPropria)
        return texto + QStringLiteral(",");
    return texto + QStringLiteral(", ") + LinhaPeriodo(d);
}

void DesenhaTermo(CanvasRelatorio& canvas, const DadosTermo& d, const VarianteTermo& v)
{
    const PosicoesTermo p = Posicoes(v);
    canvas.retangulo(15, 37, p.direitaFrame, p.baseFrame);

    canvas.fonte(Arial, 8);
    canvas.imprimeDireita(p.folioX, 40, FolioTermo(d, v));

    canvas.fonte(Arial, 24);
    canvas.imprimeEm(p.tituloX, p.tituloY,
                     v.abertura ? QStringLiteral("TERMO DE ABERTURA")
                                : QStringLiteral("TERMO DE ENCERRAMENTO"));

    canvas.fonte(Arial, 12);
    // The number is padded with zeros to four digits: book 7 becomes "0007", while 12345 is
    // written whole.
    canvas.imprimeEm(p.livroX, p.livroY,
                     NomeLivro(v.livro) + QStringLiteral(" Nº ") +
                         QStringLiteral("%1").arg(d.livro, 4, 10, QLatin1Char('0')));

    // The notice has a fixed place, and the font, bold and underline are put back afterwards so
    // that the company block is written in plain Arial 12.
    if (v.semMovimento) {
        canvas.fonte(Arial, 14);
        canvas.negrito(true);
        canvas.sublinhado(true);
        canvas.imprimeEm(50, 90, QStringLiteral("EXERCÍCIO ENCERRADO SEM MOVIMENTAÇÃO"));
        canvas.fonte(Arial, 12);
        canvas.negrito(false);
        canvas.sublinhado(false);
    }

    // The journal's closing term writes the name and the address each on one line.
    const double quebra = v.livro == LivroTermo::Diario && !v.abertura ? 0 : 12;
    const QString rotuloNome =
        d.planoSemFins ? QStringLiteral("NOME: ") : QStringLiteral("EMPRESA: ");
    Bloco(canvas, 28, p.empresaY, rotuloNome + d.empresa.toUpper(), quebra);
    // The registers' closing address is measured and written in Arial 10.
    const bool endereco10 = v.enderecoEncerramento10 && !v.abertura;
    if (endereco10)
        canvas.fonte(Arial, 10);
    // Starts at the line where the name block ended, so a company name that wraps pushes the
    // address down, and the registration line after it.
    Bloco(canvas, 28, canvas.y(), QStringLiteral("ENDEREÇO: ") + d.endereco.toUpper(),
          endereco10 ? 10 : quebra);
    canvas.fonte(Arial, 12);
    const QString registro = LinhaRegistro(d, v);
    // An empty registration text is not printed, so it takes up no line.
    if (!registro.isEmpty()) {
        canvas.defineX(28);
        canvas.imprime(registro);
    }

    // The filing date and the paragraph are measured and written in Arial 10, so they stay
    // inside the frame on every back end.
    canvas.fonte(Arial, 10);
    // The registers print the filing date even when it is the marker; the other books leave the
    // whole block out in that case.
    if (d.dataRegistro != DataSemRegistro() || RegistroSimplificado(v.livro))
        Bloco(canvas, 28, p.registroY, RotuloArquivamento(d, v) + TextoDataLivro(d.dataRegistro),
              10);
    // Returns to a fixed height, whatever the blocks above used, so the registration line does not
    // move the paragraph.
    Bloco(canvas, 28, p.paragrafoY, ParagrafoTermo(d, v), 10);
    // If the canvas stands at 152 after a register's paragraph, the period goes at 160; if it
    // stands at 168, the period goes at 168. The cash book uses 160 in both cases.
    if (v.periodoEmLinhaPropria) {
        // The registers' period line moves below a paragraph that reaches it.
        const double y = RegistroSimplificado(v.livro) ? std::max(160.0, canvas.y()) : 160;
        canvas.fonte(Arial, 12);
        canvas.imprimeEm(28, y, LinhaPeriodo(d));
    }

    canvas.fonte(Arial, 10);
    // The journal's place and date stand two empty lines below the paragraph.
    if (v.livro == LivroTermo::Diario) {
        canvas.pulaLinha();
        canvas.pulaLinha();
    }
    // Read only after the journal's two skipped lines, because a dataY of 0 takes the canvas's
    // current line.
    const double yData = p.dataY > 0 ? p.dataY : canvas.y();
    canvas.imprimeDireita(190, yData,
                          LocalEData(d, v.abertura ? d.dataAbertura : d.dataEncerramento));

    Assinatura(canvas, p.responsavelX, p.assinaturaY,
               {d.responsavel, QStringLiteral("CPF: ") + d.cpfResponsavel,
                QStringLiteral("(") + d.tratamento + QStringLiteral(")")});
    Assinatura(
        canvas, p.contadorX, p.assinaturaY,
        {d.contador,
         QStringLiteral("CPF: ") + d.cpfContador + QStringLiteral(" - CRC: ") + d.crcContador,
         QStringLiteral("(Contador)")});
}

void DesenhaTermoEncerramentoHistorico(CanvasRelatorio& canvas, DadosTermo dados,
                                       const QString& inicioDiario, const QString& fimDiario)
{
    // dados is a copy, so replacing the period here leaves the caller's data unchanged.
    dados.periodoInicial = inicioDiario;
    dados.periodoFinal = fimDiario;
    DesenhaTermo(canvas, dados, TermoCaixa(false, false));
}
