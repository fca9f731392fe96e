// The help pages, one per context id, in French.
#include <QString>

#include <map>
#include <vector>

#include "table/boxes.h"

namespace belvorix {

namespace {

// Each href is a page id that is also a key of Pages(), so the footer links lead from any page to
// the contents page and to every stage of a deal.
const char* const kPied =
    "<hr><p><a href=\"10\">Sommaire</a> &middot; <a href=\"3910\">Donne</a> &middot; "
    "<a href=\"3920\">Enchères</a> &middot; <a href=\"3930\">Chien</a> &middot; "
    "<a href=\"3935\">Appel du roi</a> &middot; <a href=\"3940\">Écart</a> &middot; "
    "<a href=\"3950\">Jeu de la carte</a> &middot; <a href=\"3960\">Poignée</a> &middot; "
    "<a href=\"3970\">Poignée montrée</a> &middot; <a href=\"3980\">Résultats</a></p>";

// A function-local static, so the map is built only once, on the first call, and the same object
// is returned to PageAide and IdsAide after that.
const std::map<int, const char*>& Pages()
{
    // The keys are the context ids that PageAide is asked for, and each value is a complete HTML
    // page body in UTF-8 without the footer.
    static const std::map<int, const char*> pages = {
        {10,
         "<h2>Belvorix : le tarot à 3, 4 ou 5 joueurs</h2>"
         "<p>Vous tenez toujours la place du bas de la table ; l'ordinateur joue toutes les autres "
         "places. Le tarot se joue avec 78 cartes : les quatre couleurs (pique, cœur, trèfle, carreau) "
         "de l'as au roi avec valet, cavalier et dame, les 21 atouts et l'Excuse.</p>"
         "<h3>Pour commencer</h3>"
         "<ul><li>Sur l'écran d'accueil, cliquez sur l'image du nombre de joueurs voulu.</li>"
         "<li>Quand la table est prête, cliquez sur le paquet au milieu de la table ou tapez sur F2 "
         "pour lancer la partie.</li>"
         "<li>Double-cliquez sur une photo ou sur un voyant pour changer le personnage de cette place, "
         "et sur un nom pour le renommer.</li>"
         "<li>Le menu <b>Jeu, Arrêter</b> revient à l'écran d'accueil : c'est la seule façon de changer "
         "le nombre de joueurs.</li></ul>"
         "<h3>Le but du jeu</h3>"
         "<p>Après les enchères, le preneur joue seul contre les autres (à cinq, avec le partenaire "
         "désigné par le roi appelé). Il doit réaliser un nombre de points qui dépend du nombre de "
         "bouts (le petit, le 21 et l'Excuse) qu'il remporte dans ses plis : 56 points sans bout, 51 "
         "avec un, 41 avec deux, 36 avec les trois. Le jeu compte 91 points en tout.</p>"
         "<h3>Touches utiles</h3>"
         "<ul><li><b>F1</b> : cette aide, à la page du moment.</li>"
         "<li><b>F2</b> : nouvelle partie (les scores repartent de zéro).</li>"
         "<li><b>F6</b> : la feuille de marque, pendant et après une donne.</li>"
         "<li><b>Échap</b> : réduit la fenêtre.</li></ul>"
         "<p>Le petit personnage en bas à droite de la table est votre assistant : quand c'est à vous "
         "de jouer, cliquez-le pour recevoir un conseil.</p>"},
        {3910,
         "<h2>La donne</h2>"
         "<p>Le jeu n'est jamais mélangé : il est seulement coupé avant chaque donne, et le donneur "
         "change à chaque tour. Les cartes sont distribuées trois par trois, et quelques cartes sont "
         "mises de côté pour former le chien.</p>"
         "<ul><li>À 3 joueurs : 24 cartes chacun, 6 au chien.</li>"
         "<li>À 4 joueurs : 18 cartes chacun, 6 au chien.</li>"
         "<li>À 5 joueurs : 15 cartes chacun, 3 au chien.</li></ul>"
         "<p>Un joueur qui n'a pour tout atout que le petit, sans l'Excuse (le « petit sec »), fait "
         "annuler la donne : le donneur suivant redistribue.</p>"},
        {3920,
         "<h2>Les enchères</h2>"
         "<p>Chaque joueur parle une seule fois, en commençant par celui qui suit le donneur. Il passe "
         "ou annonce un contrat plus fort que le précédent :</p>"
         "<ul><li><b>Prise</b> : le preneur prend le chien, le montre et fait son écart "
         "(points multipliés par 1).</li>"
         "<li><b>Garde</b> : de même, points multipliés par 2.</li>"
         "<li><b>Garde sans</b> : le chien n'est pas vu et compte pour le preneur (× 4).</li>"
         "<li><b>Garde contre</b> : le chien n'est pas vu et compte pour la défense (× 6).</li></ul>"
         "<p>Quand vient votre tour, cliquez sur le bouton de votre enchère. Pour évaluer votre main, "
         "comptez vos bouts, vos atouts (surtout les gros), vos rois et vos couleurs longues. Si tout "
         "le monde passe, le chien est montré et la donne passe au joueur suivant.</p>"
         "<p>L'assistant peut vous dire ce que l'ordinateur annoncerait à votre place.</p>"},
        {3930,
         "<h2>Le chien</h2>"
         "<p>Avec une prise ou une garde, le chien est retourné pour que tous le voient, puis le "
         "preneur l'ajoute à sa main avant de faire son écart. Regardez-le bien : il vous renseigne "
         "sur les cartes qui manquent aux autres joueurs.</p>"
         "<p>Cliquez sur <b>OK</b> pour continuer.</p>"},
        {3935,
         "<h2>L'appel du roi (5 joueurs)</h2>"
         "<p>À cinq, le preneur appelle un roi : le joueur qui le détient devient son partenaire "
         "secret, et personne ne le sait avant que ce roi soit joué.</p>"
         "<p>Si le roi appelé est dans le chien, ou dans la main du preneur, celui-ci joue seul.</p>"
         "<p>Au premier pli, on ne peut pas entamer dans la couleur du roi appelé, sauf avec ce roi "
         "lui-même.</p>"
         "<p>Cliquez sur le roi que vous voulez appeler ; l'assistant peut vous en proposer un.</p>"},
        {3940,
         "<h2>L'écart</h2>"
         "<p>Après avoir pris le chien, le preneur met de côté autant de cartes qu'il y en avait au "
         "chien. Ces cartes comptent pour lui à la fin de la donne.</p>"
         "<ul><li>Il est interdit d'écarter un roi ou un bout.</li>"
         "<li>On ne peut écarter des atouts que si l'on ne peut pas faire autrement ; ils sont alors "
         "montrés aux autres joueurs.</li></ul>"
         "<p>Pour faire votre écart, cliquez sur les cartes à mettre de côté (un nouveau clic les "
         "remet dans votre main), puis sur <b>OK</b>. Un bon écart garde vos rois, se débarrasse des "
         "couleurs courtes pour pouvoir couper, et met à l'abri des points (dames, cavaliers).</p>"},
        {3950,
         "<h2>Le jeu de la carte</h2>"
         "<p>Le joueur qui suit le donneur entame le premier pli ; le gagnant d'un pli entame le "
         "suivant.</p>"
         "<ul><li>Il faut fournir la couleur demandée.</li>"
         "<li>Si l'on n'en a plus, il faut couper avec un atout, et monter sur le plus fort atout "
         "du pli quand on le peut ; si l'on n'a pas d'atout, on joue n'importe quelle carte.</li>"
         "<li>Si l'atout est demandé, il faut monter quand on le peut.</li>"
         "<li>L'Excuse peut être jouée à tout moment : elle ne gagne pas le pli et reste acquise "
         "au camp de son propriétaire.</li>"
         "<li>Le petit gagné au dernier pli (« petit au bout ») rapporte une prime.</li></ul>"
         "<p>Cliquez sur la carte à jouer ; une carte interdite est refusée avec un son. Un clic "
         "droit, à partir du deuxième pli, montre ou cache le dernier pli.</p>"},
        {3960,
         "<h2>La poignée</h2>"
         "<p>Au moment de jouer sa première carte, un joueur qui a beaucoup d'atouts peut les "
         "montrer : c'est la poignée. Elle rapporte une prime au camp qui gagne la donne, quel que "
         "soit celui qui l'a montrée.</p>"
         "<ul><li>À 3 joueurs : simple 13 atouts, double 15, triple 18.</li>"
         "<li>À 4 joueurs : simple 10 atouts, double 13, triple 15.</li>"
         "<li>À 5 joueurs : simple 8 atouts, double 10, triple 13.</li></ul>"
         "<p>Primes : 20 points pour une simple, 30 pour une double, 40 pour une triple. L'Excuse "
         "compte comme un atout, mais ne peut être montrée que si l'on montre tous ses atouts.</p>"
         "<p>Si vous acceptez de présenter une poignée, une sélection vous est proposée : cliquez "
         "sur les atouts pour l'ajuster, puis sur <b>OK</b>.</p>"},
        {3970,
         "<h2>La poignée montrée</h2>"
         "<p>Les atouts de la poignée sont exposés à tous les joueurs : retenez-les, ils vous aident "
         "à savoir qui peut encore couper ou monter.</p>"
         "<p>Cliquez sur <b>OK</b> pour reprendre le jeu.</p>"},
        {3980,
         "<h2>Les résultats</h2>"
         "<p>À la fin de la donne, on compte les points des plis du preneur. Son écart (ou le chien "
         "dans une garde sans) compte pour lui.</p>"
         "<p>La marge est la différence entre ses points et les points demandés (56, 51, 41 ou 36 "
         "selon ses bouts). Le contrat vaut 25 points plus la marge, multiplié par 1, 2, 4 ou 6 selon "
         "le contrat ; s'y ajoutent la poignée et le petit au bout. Chaque défenseur perd ce total "
         "quand le contrat est réussi et le gagne quand il chute ; le preneur reçoit l'opposé.</p>"
         "<p>Les boutons en bas de la table : <b>Continuer</b> lance la donne suivante, <b>Fin</b> "
         "quitte le jeu, <b>Voir plis</b> montre tous les plis de la donne, <b>Rejouer</b> rejoue la "
         "même donne. La touche F6 ouvre la feuille de marque.</p>"},
    };
    // Adding a page means adding an entry here; IdsAide then lists it automatically, and kPied
    // only links to it if its id is added there too.
    return pages;
}

} // namespace

// Looks the id up in Pages() and returns the body followed by the shared footer, both decoded as
// UTF-8 so that accented letters and guillemets come through.
QString PageAide(int id)
{
    const auto& pages = Pages();
    const auto it = pages.find(id);
    // An unknown id gives an empty QString rather than the contents page, so callers can tell that
    // the id has no help.
    if (it == pages.end()) return {};
    return QString::fromUtf8(it->second) + QString::fromUtf8(kPied);
}

// Collects every page id once, on the first call, in ascending order, because std::map iterates
// its keys sorted; for example 10 comes first and 3980 last.
const std::vector<int>& IdsAide()
{
    static const std::vector<int> ids = [] {
        std::vector<int> v;
        for (const auto& [id, page] : Pages()) v.push_back(id);
        return v;
    }();
    return ids;
}

} // namespace belvorix
