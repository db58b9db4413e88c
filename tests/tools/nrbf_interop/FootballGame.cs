// Interop check of the tournament save files against the runtime's own BinaryFormatter.
// Built as FootballGame.exe so that its library name is the one the game's files carry.
//   mono FootballGame.exe write DIR   writes DIR/<case>.mono for every case
//   mono FootballGame.exe check DIR   reads DIR/<case>.ours for every case and compares every member
// The cases are built the same way by tests/state/game_storage_interop_test.cpp.
using System;
using System.Collections;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

[Serializable]
public class tournamentTeam {
  public string name;
  public string PlayerName;
  public int pointss;
  public int matchNumber;
  public int win;
  public int lose;
  public int draw;
  public bool playing;
  public bool alreadyPlayedWithHost;

  public tournamentTeam(string name, string playerName, int points, int matchNumber, bool playing, int win,
                        int lose, int draw, bool alreadyPlayedWithHost) {
    this.name = name; this.PlayerName = playerName; this.pointss = points; this.matchNumber = matchNumber;
    this.playing = playing; this.win = win; this.lose = lose; this.draw = draw;
    this.alreadyPlayedWithHost = alreadyPlayedWithHost;
  }

  public override string ToString() {
    return string.Format("({0}|{1}|{2}|{3}|{4}|{5}|{6}|{7}|{8})", name, PlayerName, pointss, matchNumber, win, lose,
                         draw, playing, alreadyPlayedWithHost);
  }
}

[Serializable]
public class leaguaeTeam {
  public string name;
  public int pointss;
  public int matchNumber;
  public int win;
  public int lose;
  public int draw;
  public bool playing;
  public bool alreadyPlayedWithHost;

  public leaguaeTeam(string name, int points, int matchNumber, bool playing, int win, int lose, int draw,
                     bool alreadyPlayedWithHost) {
    this.name = name; this.pointss = points; this.matchNumber = matchNumber; this.playing = playing;
    this.win = win; this.lose = lose; this.draw = draw; this.alreadyPlayedWithHost = alreadyPlayedWithHost;
  }

  public override string ToString() {
    return string.Format("({0}|{1}|{2}|{3}|{4}|{5}|{6}|{7})", name, pointss, matchNumber, win, lose, draw, playing,
                         alreadyPlayedWithHost);
  }
}

public static class Interop {
  static readonly string[] Shapes = { "empty", "sixteen", "shared", "unicode", "capacity", "long" };
  static readonly string[] Unicode = { "Espa\u00F1a", "C\u00F4te d'Ivoire", "\u65E5\u672C",
                                       "\u0395\u03BB\u03BB\u03AC\u03B4\u03B1", "\U0001F600\u26BD", "" };

  static int Points(int i) { return i == 15 ? int.MaxValue : i == 14 ? int.MinValue : i * 3 - 5; }

  static tournamentTeam Cup(int i, string name, string player) {
    return new tournamentTeam(name, player, Points(i), i, i % 2 == 0, i + 1, 2 * i, 15 - i, i % 3 == 1);
  }

  static leaguaeTeam League(int i, string name) {
    return new leaguaeTeam(name, Points(i), i, i % 2 == 0, i + 1, 2 * i, 15 - i, i % 3 == 1);
  }

  static ArrayList Build(bool cup, string shape) {
    ArrayList list = shape == "capacity" ? new ArrayList(32) : new ArrayList();
    string brazil = "Brazil", pele = "Pele";
    switch (shape) {
      case "sixteen":
        for (int i = 0; i < 16; i++) list.Add(cup ? (object)Cup(i, "Team" + i, "Player" + i) : League(i, "Team" + i));
        break;
      case "shared": {
        string[] names = { brazil, brazil, pele, brazil };
        string[] players = { pele, brazil, brazil, pele };
        for (int i = 0; i < 4; i++) list.Add(cup ? (object)Cup(i, names[i], players[i]) : League(i, names[i]));
        break;
      }
      case "unicode":
        for (int i = 0; i < Unicode.Length; i++)
          list.Add(cup ? (object)Cup(i, Unicode[i], Unicode[Unicode.Length - 1 - i]) : League(i, Unicode[i]));
        break;
      case "capacity":
        for (int i = 0; i < 3; i++) list.Add(cup ? (object)Cup(i, "Team" + i, "Player" + i) : League(i, "Team" + i));
        break;
      case "long": {
        string a = new string('A', 4097), b = new string('\u00E9', 9000);  // 4,097 and 18,000 bytes
        list.Add(cup ? (object)Cup(0, a, b) : League(0, a));
        list.Add(cup ? (object)Cup(1, b, a) : League(1, b));
        break;
      }
    }
    return list;
  }

  static string CaseName(bool cup, string shape) { return (cup ? "wc-" : "league-") + shape; }

  static bool Same(object a, object b) {
    if (a == null || b == null || a.GetType() != b.GetType()) return false;
    return a.ToString() == b.ToString();
  }

  public static int Main(string[] args) {
    if (args.Length != 2) {
      Console.Error.WriteLine("usage: FootballGame.exe write|check DIR");
      return 2;
    }
    int failures = 0;
    Console.WriteLine("library " + typeof(tournamentTeam).Assembly.FullName);
    foreach (bool cup in new[] { true, false }) {
      foreach (string shape in Shapes) {
        string name = CaseName(cup, shape);
        ArrayList want = Build(cup, shape);
        if (args[0] == "write") {
          using (FileStream f = File.Create(Path.Combine(args[1], name + ".mono")))
            new BinaryFormatter().Serialize(f, want);
          continue;
        }
        ArrayList got;
        try {
          using (FileStream f = File.OpenRead(Path.Combine(args[1], name + ".ours")))
            got = (ArrayList)new BinaryFormatter().Deserialize(f);
        } catch (Exception e) {
          Console.WriteLine("FAIL " + name + ": " + e.GetType().Name + ": " + e.Message);
          failures++;
          continue;
        }
        string why = null;
        if (got.Count != want.Count) why = "count " + got.Count + " != " + want.Count;
        else if (shape == "capacity" && got.Capacity != 32) why = "capacity " + got.Capacity;
        for (int i = 0; why == null && i < got.Count; i++)
          if (!Same(got[i], want[i])) why = "row " + i + ": " + got[i] + " != " + want[i];
        if (why != null) {
          Console.WriteLine("FAIL " + name + ": " + why);
          failures++;
        } else {
          Console.WriteLine("ok " + name);
        }
      }
    }
    return failures == 0 ? 0 : 1;
  }
}
