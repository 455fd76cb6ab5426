/*
 * Guards the migration scripts against edits by comparing the SHA-256 of each one with a digest
 * recorded here. A table pairs script names with digests, and a single test walks it, reads each
 * script from the Qt resources built into the test program, hashes its bytes and gathers the names
 * that are absent or differ. One assertion after the loop decides the outcome, so a run covers the
 * whole table. No database is opened: the scripts are compared as bytes and never executed. A
 * script is covered from the moment its entry stands in the table, since the resource directory
 * itself is not listed.
 */
#include <QCryptographicHash>
#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A migration that has reached users' databases never changes: those databases ran it as it
// was, so a change only reaches new databases and the two part ways. A change goes into a new
// migration; a migration's digest joins this list when it lands.
struct Aplicada {
    // File name below the resource prefix, engine suffix included where there is one
    // (".postgres.sql", ".sqlite.sql"). It is appended to the prefix as it stands and resource
    // names are case-sensitive, so it must match the script's name letter for letter.
    QString arquivo;
    // Digest of the script's bytes as 64 lowercase hexadecimal digits. The comparison is between
    // strings and tells case apart, so the same digest in capitals would count as a change.
    QString sha256;
};

// Scripts of both engines stand side by side, such as 0040 for SQLite and 0041 for PostgreSQL, and
// every run checks them all, whichever engine the other tests use. The entries follow the
// migrations' numbers for the reader's sake: the test does not depend on the order, which only
// sets the order of the names in a failure. The array takes its size from the entries, so a new
// one needs no count adjusted.
const Aplicada Aplicadas[] = {
    {u"0001_funcoes_jet.postgres.sql"_s,
     u"1c33800ecaa14bac55c33598eae53de3bc7973092f1380949c1a23f5f69736bb"_s},
    {u"0002_cadastros_e_referencias.sql"_s,
     u"7895f8875998716b99acf9ff49a5dc3d79dfc5090ea70a11cdeea7e1fa99c547"_s},
    {u"0003_identidades.postgres.sql"_s,
     u"fd31bd1253b30aa274ab0de8ec6f038f1436ec64537541f397c907da73ba6d95"_s},
    {u"0010_lembranca_operadores.sql"_s,
     u"2608fd3bbf76e17e88c8ad32810282945cd2fc603abb16ad8575e536a7981c8a"_s},
    {u"0020_selic_e_upf.sql"_s,
     u"7a628ece35f671289985acb5a8135cfe3cacd0ffa4114beb7b82f58568bb167c"_s},
    {u"0040_dono_da_trava_empresa.sqlite.sql"_s,
     u"4917144491d32d08f4f2f331880923004108018edfa96a19cb35e6c429803e01"_s},
    {u"0041_dono_da_trava_empresa.postgres.sql"_s,
     u"9c849a5972526201554dc5f75534da8ffb06d830afe254f3d8357e065eb14129"_s},
    {u"0050_atualizacoes.sql"_s,
     u"3ca465bdd02eb55174ded5dc56ab6508c6c83f6edd3443c2efb3099bcb0e8e9d"_s},
    {u"0060_plano_de_contas.sql"_s,
     u"0c668b095e54a61520cf798b4c8eac88cee8f62485df8faa2e159ddeff6932f1"_s},
    {u"0061_plano_de_contas_identidades.postgres.sql"_s,
     u"976caa8b627b3b50feefb088eba186cffe6727c3d7d13d80784e9bec172a6bb3"_s},
    {u"0070_satelites_da_empresa.sql"_s,
     u"8e4938d4255cc3369474069bc6cedd4f03e64167a6deb6a2f37f16630d34e6d7"_s},
    {u"0071_identidades_satelites.postgres.sql"_s,
     u"3e87559bd7b5dbe6bc02fc56297de018d99d2dfcfc0cb4a1af5ddd422b801dbc"_s},
    {u"0072_cnae_tervano_carga.sql"_s,
     u"fe472b1b46c452982051d6aa9cf98655c474b6fdb6777e930448452a5fb174af"_s},
    {u"0073_cnae_tervano.sql"_s,
     u"485aa7a0af9e00242a5e6a3f65357b4d82b025c9e861873fe1edba41f9c57631"_s},
    {u"0080_codigos_unicos_pessoas.sql"_s,
     u"05ba1d3270341577ca3a0a2e8ec7d253ad61eaab779dba64352a7b1154f69cda"_s},
    {u"0100_lancamentos_parcelas_e_notas.sql"_s,
     u"99a91616a2ffa8babe43161e7521749d078345387b04295c6d70b243f2150b1b"_s},
    {u"0110_rendimentos_socios.sql"_s,
     u"668ee6ed7c62860c341cace82232c80b38656af77e28f92b8a1c12cb030ebbc2"_s},
    {u"0111_rendimentos_socios_identidade.postgres.sql"_s,
     u"ec7677e0c62b22daa03688dba4e4ed787785782caa3dbdb5724881500cffb754"_s},
    {u"0170_lancamentos_indices_por_conta.sql"_s,
     u"c52e594e984efc26bc68ccb0549b57cb617ab4341b587fcd132761471a8d99be"_s},
    {u"0250_encerramentos_e_inventario.sql"_s,
     u"172d976c9b81ead9025e131646782ccb8a986f48639ec354a90526bc29bb6aeb"_s},
    {u"0251_encerramentos_identidades.postgres.sql"_s,
     u"83d86585036baf0270c73a8d287b25f9203c8bfa26b2e11d6a2ce9708fb8be5e"_s},
    {u"0280_raziviv_nacional.sql"_s,
     u"18367a20300333dfe0d9433f3ee8ce33a95c1af9ede1d6fa1e3e6380502d1169"_s},
    {u"0281_raziviv_nacional_identidades.postgres.sql"_s,
     u"70513401a4dfe67fc42f9707b985d3ee320095d0ec7485efa68aea31edbce283"_s},
    {u"0420_notas_fiscais_colunas.sql"_s,
     u"0657eeb99ac6199bff973f11ef5d851f06285f8f0710a64ff961a93a9324eb40"_s},
    {u"0421_notas_fiscais_chaves.sql"_s,
     u"1f5ec7f134e0dd65035e4a9f484a6a345a5bb38f962b7db38c5b887c3fdfcfde"_s},
    {u"0422_notas_fiscais_numero.sql"_s,
     u"54adc55770c33f50c0e84ef94e63c926ddd45c133b75a8a2390e904be69561b9"_s},
    {u"0430_compensacao.sql"_s,
     u"ba99ae7567544c583993c6f6d6a969feb2a0b49cd47c56dc3d3b84fbba85ba05"_s},
    {u"0520_centavos.postgres.sql"_s,
     u"501b3f6e955b2af9a892b2abb6891e5f9b8e81fdb4d3049cef4268d793cbb403"_s},
    {u"0540_colacao_portugues.postgres.sql"_s,
     u"5c2da917352d0bccc4468f8760511e8138b08694494dd42c8685850e7e173de3"_s},
    {u"0600_livros_fiscais_indices.sql"_s,
     u"9ae298f5694ef9153216ec07a4c8c25afdc4229fe135972cf47cd33842b945a1"_s},
    {u"0680_inventario_tipi.sql"_s,
     u"c97bda65b25f4dc64cbb1c3476fbdb6e577a33506b20002d5ea98dc690a54e4d"_s},
    {u"0700_inventario_posse.sql"_s,
     u"a814a08d4bcc6346f203d6556265784c1b161c9cc0fc08950e045dc5048a0f76"_s},
    {u"0800_parametros_nfe.sql"_s,
     u"5336d4f0bd3fad7880517f26828fd66c6c51251254411f173e76b0b210f3ce85"_s},
    {u"0925_itens_tributos_valor_adm.sql"_s,
     u"4eaf1dc838b892929d7acea8de052c3f55e77cabe2fb2c5d6a15fcb3bc5e4b0d"_s},
    {u"0950_frete_da_nota.sql"_s,
     u"744da784b7bdb43b5463d90bc1f86e6c71ce559aae9f8341d1bcf40fe1fda1ec"_s},
    {u"0960_tipi.sql"_s, u"8cdbbc882a1c26b74b3c8103acdeaeb68ed35085d18ec9d262e57776bfffd9fe"_s},
    {u"0971_base_reduzida_das_importacoes.sql"_s,
     u"0fb848c094957054f8ebc8c2f8712b2f96a09145b8ef3fef6de6084f7683aad3"_s},
    {u"1100_encerramentos_nomes_antigos.postgres.sql"_s,
     u"2213122c72df29ea8d0f7a3e7d3050273023dd03c5739d8ace99af23ce113bc7"_s},
    {u"1101_encerramentos_e_inventario_produto.sql"_s,
     u"33e0ad0770333420c1f12d4fac49dfc60fdff50b3906299589022a948eee7d8f"_s},
    {u"1102_encerramentos_identidade.postgres.sql"_s,
     u"cbd67cad02357c49293f262df7d33980826ded1a67cbce73bc4d5e1ffe8f52f3"_s},
    {u"1120_livros_fiscais_itens_indice.sql"_s,
     u"7251ce1858870e30ad5bb5ff10d49c8e464fc597a1512c52e9e21f6fcac01fd8"_s},
    {u"1300_codigo_numerico.postgres.sql"_s,
     u"bf7e76a93d994383d8ebdadbd4ecacbde8f0f5adeada0b3f42ea35b208deca86"_s},
    {u"1301_codigos_por_indice.sql"_s,
     u"f88b882714b7e20872ce5837695a9d75b8855eaee5254480389668bae0b2816b"_s},
    {u"1330_bases_reduzidas_por_nota.sql"_s,
     u"9ea96c0693b169fa1f112d20583d82c02851fa82c34a25128f33c17d235fbc75"_s},
    {u"1331_bases_reduzidas_restantes.sql"_s,
     u"425a3feaf618937caa4533634fc73f81a200178cf035b9fc49778c76b93d02aa"_s},
    {u"1380_codigos_por_indice_nativo.sqlite.sql"_s,
     u"0cab67f4adeac5304b530a3a39c0ea83741010fe00bbfbedc43063debd59e00b"_s},
    {u"1390_nomes_repetidos_em_maiusculas.sql"_s,
     u"ede227275571a99ac565800a948819e5fa0e3c71381e17d23e00a31ec887c07f"_s},
    {u"1395_nomes_novos_livres.sql"_s,
     u"14b5ed8e656ffb26e301d68cdbe068ff98f0262d18ec095ff2964135c9c23d47"_s},
    {u"1400_chaves_sem_caixa.sql"_s,
     u"94d15f963ce507b4d50daf4e3dfd91cc66134792b86701c2071622732e1e9813"_s},
    {u"1410_imposto_declarado.sql"_s,
     u"6651c7ae70d4ea171c6c52e8ae4d5e45cc24cdcb018e24c728b2011ee611f1e6"_s},
    {u"1420_notas_chaves_da_empresa.postgres.sql"_s,
     u"e38eeedde934810695a5543f8b7f8ad0ab9c94cf55e0b599d2dc66ee5cb88e15"_s},
    {u"1480_tratamento_sem_espaco_final.sql"_s,
     u"ef33871d499491d120bf484ba1f6b65855a5558251eb4e1a4f9ca32caab5d923"_s},
    {u"1520_trava_por_programa.sql"_s,
     u"5d87e4bf1388e8d852ddc26034ded206c78d612cc8eaa0a6342fe70f0d89f883"_s},
    {u"1530_livros_fiscais_itens_valores.sql"_s,
     u"6fba4b758b12da2b90580a72496c3179778f3f25378b1629effdb3e784a227ed"_s},
    {u"1630_bases_das_contribuicoes.sql"_s,
     u"9c4a2ca3891dd23d377a40a2931a2c2aca3f0846474e7e634d1d995d85232fbd"_s},
    {u"1640_partes_contabeis_guardadas.sql"_s,
     u"20efda73ed579e559cb456b1b0533342c81c4559ca9da509fd6a42efd1ea9731"_s},
    {u"1650_linhas_do_livro_guardadas.sql"_s,
     u"a887d1fbe697f2ad09f96411a438fe9900290b126ceea2ec193965c874007918"_s},
    {u"1660_gatilhos_de_identidade_condicionais.postgres.sql"_s,
     u"fc8f52ca766a9ca929413c8c74ab542149c68bb6ff6e5d5cad4413f1b2b29964"_s},
    {u"1680_pares_de_bens_vendidos.sql"_s,
     u"dd2e716b7dda3d0617e7e1b23ace110fafae88897343550b26e57515b26cd449"_s},
    {u"1710_reserva_na_confirmacao.postgres.sql"_s,
     u"faf455ead77575f0574181a5ebc234331be55faab42e1cbdd3bfbebbda885585"_s},
    {u"1750_notas_sem_linhas_do_livro.sql"_s,
     u"021381e2d6865f6e69b776fe72290e1069f70a1807558b3e799b74b0ae865724"_s},
    {u"1790_produtos_por_codigo.sql"_s,
     u"50a6a83582e2a517051ed92699bb3526f8be9186f499edfeedd7a91764815dcd"_s},
    {u"1800_linhas_do_livro_com_substituicao.sql"_s,
     u"8330148168562e7ae6aa6300e3f6ec71ae1dabbe73f7dcdda0cc8efe2f5efc10"_s},
    {u"1810_linha_do_item_dos_tributos.sql"_s,
     u"7269c920d1576b3580379e2ea73e51cfa59f52deb3adafd4ab51598635e3d2de"_s},
    {u"1820_linhas_do_livro_de_produto_repetido.sql"_s,
     u"ccd6208afe88233f4934353d79ad1653f7e150e017b9b8936a00a78900c79679"_s},
    {u"1830_linhas_do_livro_pelo_valor_declarado.sql"_s,
     u"160c971bbdd01daaf7f0cbaadb885f1ad14ec0686a134b017b1aaad1065bf596"_s},
};

TEST(MigracoesAplicadas, NenhumaMudaDepoisDeAplicada)
{
    // Names that failed, in the table's order. Gathering them instead of asserting inside the loop
    // lets one run report every script that differs.
    QStringList mudadas;
    for (const Aplicada& a : Aplicadas) {
        // The leading ":" makes QFile read from the compiled resources and not from the disk: the
        // entry "0960_tipi.sql" opens ":/esquema/0960_tipi.sql". An edit to a script on disk is
        // therefore seen only once the resources are built again.
        QFile arquivo(u":/esquema/"_s + a.arquivo);
        // Opened without QIODevice::Text, which would turn "\r\n" into "\n" on reading and hide a
        // change of line endings from the digest.
        if (!arquivo.open(QIODevice::ReadOnly)) {
            // A script that was renamed, removed or left out of the resources fails the test too.
            // The suffix tells it from one whose content changed, as in "0960_tipi.sql (ausente)".
            mudadas << a.arquivo + u" (ausente)"_s;
            // There is no content to hash here, and the remaining scripts still have to be
            // checked.
            continue;
        }
        // Every byte counts, so a changed SQL comment or a space at the end of a line alters the
        // digest as much as a changed statement. The hash comes as 32 raw bytes, and toHex writes
        // them as the 64 lowercase digits the table holds.
        const QByteArray resumo =
            QCryptographicHash::hash(arquivo.readAll(), QCryptographicHash::Sha256).toHex();
        // Hexadecimal digits are plain ASCII, so the conversion from Latin-1 loses nothing. Only
        // the script's name is kept, not the digest that was found.
        if (QString::fromLatin1(resumo) != a.sha256)
            mudadas << a.arquivo;
    }
    // Comparing with an empty list, rather than asking whether the list is empty, hands the
    // gathered names to the failure message.
    EXPECT_EQ(mudadas, QStringList());
}

} // namespace
